#pragma once

namespace engine {
class World;
}

namespace game {
class GoalKeeper;
class GoalKeeperClone;
class GoalKeeperHorizontalFly;
class GoalKeeperLevel;
class GoalKeeperRootMotion;
} // namespace game

namespace scenes {

struct KeeperParts {
    game::GoalKeeper* keeper;
    game::GoalKeeperRootMotion* rootMotion;
    game::GoalKeeperHorizontalFly* fly;
    game::GoalKeeperLevel* levels;
    game::GoalKeeperClone* clone;
};

// The goalkeeper: a humanoid skeleton of scene objects dressed in a keeper's kit, with a
// kinematic collider tagged "Player" on every bone (gloves included): the ball deflects off the
// arms and gloves and is kept out by the body (head, torso, hips, legs); its animator with hand
// IK; the keeper's components; the invisible clone; the curves and the level table from
// "config/keeper", with a pair of animation controllers for every level's dive design; and the
// keeper's tunables. Call it before anything that picks a keeper level at the end of the first
// frame: the lateral movement's switch to AI control must come first.
KeeperParts buildKeeper(engine::World& world);

} // namespace scenes
