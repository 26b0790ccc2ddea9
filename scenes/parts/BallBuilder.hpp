#pragma once

namespace engine {
class World;
}

namespace game {
class BallTarget;
class Shoot;
class ShootAI;
} // namespace game

namespace scenes {

struct BallParts {
    game::Shoot* shoot;
    game::ShootAI* striker; // the same component as `shoot`
    game::BallTarget* target;
};

// The ball ("Ball", radius 0.11 m, 0.43 kg) carrying the kick with its computer striker and the
// path markers, under its aim frame at the origin, with its shadow, trail, the target tracker
// with its markers and the goal-plane end point.
BallParts buildBall(engine::World& world);

} // namespace scenes
