#pragma once

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {
class GoalDetermine;
}

namespace scenes {

struct GoalParts {
    engine::SceneObject* poleLeft;
    engine::SceneObject* poleRight;
    game::GoalDetermine* judge;
};

// The goal frame with its posts (each reporting contacts), the net ("Net"), the reference points,
// the five scoring-area boxes, the flashing overlays, the goal icon, and the judge.
GoalParts buildGoal(engine::World& world);

} // namespace scenes
