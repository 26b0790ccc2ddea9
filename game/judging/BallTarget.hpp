#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/shared/Area.hpp"

#include <glm/vec3.hpp>

namespace engine {
class RigidBody;
class SceneObject;
} // namespace engine

namespace game {

// Predicts, every physics step of a kick, where the ball would cross the goal plane flying
// straight on, and moves the target marker there; the keeper defends that point.
class BallTarget : public engine::Component {
public:
    inline static engine::WorldSlot<BallTarget> share;

    engine::Handle<engine::SceneObject> _ball;
    engine::Handle<engine::SceneObject> _ballTarget;
    engine::Handle<engine::SceneObject> _ballTargetPrevious;
    engine::Handle<engine::SceneObject> _endPoint;
    bool _isShoot = false;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onPhysicsStep() override;

    void event_shoot() { _isShoot = true; }
    void shootFinish(bool, Area) { _isShoot = false; }

    // Where a ball at `position` moving with `velocity` meets the end plane, clamped to the goal's
    // neighbourhood.
    glm::vec3 predict(glm::vec3 position, glm::vec3 velocity) const;

private:
    engine::Handle<engine::RigidBody> body_;
};

} // namespace game
