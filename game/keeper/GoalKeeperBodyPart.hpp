#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class GoalKeeper;

// On each collider of the keeper's skeleton (each bone is its own kinematic body): passes the
// bone's contacts on to the keeper, so a ball that meets a glove, an arm or the body counts as
// touching the keeper. A ball that meets the body itself (head, torso, hips, legs) goes no
// further toward the goal: a keeper's body is soft and wide where the colliders are round, and a
// ball that glanced off a capsule would slip past him into the net. An arm or a glove never
// pushes the ball toward the goal (a stopped ball is not knocked back in), and nothing the
// keeper touches leaves faster than it came.
class GoalKeeperBodyPart : public engine::Component {
public:
    engine::Handle<GoalKeeper> keeper;
    bool blocks = false; // part of the body, not an arm or a glove

    void onCollision(const engine::Collision& collision) override;
};

} // namespace game
