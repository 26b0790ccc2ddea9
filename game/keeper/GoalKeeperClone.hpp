#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

// The keeper's invisible twin. Its controller holds the dive the keeper would make with the
// current parameters: the dive's length sets the keeper's dive window, and its two side points
// give the reach that needs no body slide.
class GoalKeeperClone : public engine::Component {
public:
    inline static engine::WorldSlot<GoalKeeperClone> share;

    engine::Handle<engine::SceneObject> _pointLeft;
    engine::Handle<engine::SceneObject> _pointRight;
    void onSetUp() override;
    void onPhysicsStep() override;

    engine::Animator* animator() const;
    // Sideways distances of the two points from the clone, measured every physics step.
    float nearDistanceLeft() const { return _nearDistanceLeft; }
    float nearDistanceRight() const { return _nearDistanceRight; }

private:
    float _nearDistanceLeft = 0.0f;
    float _nearDistanceRight = 0.0f;
    engine::Handle<engine::SceneObject> _cachedTrans;
};

} // namespace game
