#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class GoalKeeper;

// On each collider of the keeper's skeleton (each bone is its own kinematic body): passes the
// bone's contacts on to the keeper, so a ball that meets a glove, an arm or the body counts as
// touching the keeper.
class GoalKeeperBodyPart : public engine::Component {
public:
    engine::Handle<GoalKeeper> keeper;

    void onCollision(const engine::Collision& collision) override;
};

} // namespace game
