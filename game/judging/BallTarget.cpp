/*
 * Extends the ball's current motion in a straight line to the end plane and puts the target object
 * there. The shoot event starts this and the verdict stops it, after which both markers keep their
 * last place.
 */
#include "game/judging/BallTarget.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/shared/Math3d.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void BallTarget::onSetUp() {
    share = this;
}

void BallTarget::onStart() {
    body_ = _ball->getComponent<engine::RigidBody>();
    moments::Shoot::EventShoot.add<&BallTarget::event_shoot>(this);
    GoalDetermine::EventFinishShoot.add<&BallTarget::shootFinish>(this);
}

void BallTarget::onDestroyed() {
    moments::Shoot::EventShoot.remove<&BallTarget::event_shoot>(this);
    GoalDetermine::EventFinishShoot.remove<&BallTarget::shootFinish>(this);
}

glm::vec3 BallTarget::predict(glm::vec3 position, glm::vec3 velocity) const {
    // Squared speed: below about 0.03 there is no usable direction, and the result is the world
    // origin.
    if (glm::dot(velocity, velocity) <= 0.001f) return glm::vec3(0.0f);
    const glm::vec3 direction = engine::normalizedOrZero(velocity);
    glm::vec3 crossing;
    if (Math3d::LinePlaneIntersection(crossing, position, direction, _endPoint->up(), _endPoint->position())) {
        // A crossing at x 7, y 4 becomes x 5, y 3; z is kept.
        crossing.x = std::clamp(crossing.x, -5.0f, 5.0f);
        crossing.y = std::clamp(crossing.y, 0.0f, 3.0f);
        return crossing;
    }
    // With no intersection, the ball's own x and y are used unclamped.
    const glm::vec3 ball = _ball->position();
    return {ball.x, ball.y, _endPoint->position().z};
}

void BallTarget::onPhysicsStep() {
    if (!_isShoot) return;
    const glm::vec3 position = body_->position();
    _ballTarget->setPosition(predict(position, body_->velocity()));
    // This marks the ball itself, not the earlier target.
    _ballTargetPrevious->setPosition(position);
}

} // namespace game
