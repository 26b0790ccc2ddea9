#include "game/kick/KickModel.hpp"

#include "engine/core/Conventions.hpp"

#include <algorithm>
#include <cmath>

namespace game::KickModel {

float aimYawDegrees(float x, float z) {
    const glm::vec3 toGoal = engine::normalizedOrZero({-x, 0.0f, -z});
    const float theta = std::atan2(toGoal.z, toGoal.x);
    return 90.0f - engine::kRadToDeg * theta;
}

float forwardSpeed(float distance, float atSpeedMin, float atSpeedMax, float speedMin, float speedMax) {
    // Equal bounds leave no range to run across: nearer balls are kicked harder, as with the
    // usual bounds (the top speed at the smaller distance).
    if (atSpeedMin == atSpeedMax) return distance <= atSpeedMax ? speedMax : speedMin;
    const float t = std::clamp((distance - atSpeedMin) / (atSpeedMax - atSpeedMin), 0.0f, 1.0f);
    return speedMin + (speedMax - speedMin) * t;
}

float slopeToward(glm::vec3 localPoint) {
    const glm::vec3 local = engine::normalizedOrZero(localPoint);
    const float theta = std::atan2(local.z, local.x);
    const float aimAngle = 90.0f - engine::kRadToDeg * theta;
    return std::tan(aimAngle * engine::kDegToRad);
}

Launch launch(float slope, float rise, float factorUp, float forwardSpeed) {
    return {{forwardSpeed * slope, rise * factorUp, forwardSpeed}, {0.0f, forwardSpeed * slope, 0.0f}};
}

glm::vec3 bend(glm::vec3 v, glm::vec2 step, const BendFactors& f) {
    v.x += step.x * f.leftRight * f.leftRightMultiply;
    // Lifting the finger raises the ball more strongly than lowering it drops it.
    v.y += step.y > 0.0f ? step.y * f.up : step.y * f.down;
    return v;
}

float bendSpin(glm::vec2 step, const BendFactors& f) {
    return step.x * f.leftRight;
}

glm::vec3 holdForward(glm::vec3 v, float forwardSpeed) {
    v.z = forwardSpeed;
    return v;
}

float Flight::sideways(float slope, float t, float accel) const {
    // The push drives the sideways speed toward accel / drag; with none this is the plain decay.
    const float terminal = accel / drag;
    return terminal * t + (speed * slope - terminal) * (1.0f - std::exp(-drag * t)) / drag;
}

glm::vec3 Flight::at(float slope, float t, float accel) const {
    return start + right * sideways(slope, t, accel) + forward * (speed * t);
}

float Flight::crossing(float slope, float accel) const {
    return solveRising([&](float t) { return at(slope, t, accel).z; }, 0.0f, 10.0f);
}

float Flight::slopeCrossingAt(float x, float accel) const {
    return solveRising([&](float s) { return at(s, crossing(s, accel), accel).x - x; }, -3.0f, 3.0f);
}

float Flight::riseReaching(float height, float t, float gravity, float step) const {
    // Semi-implicit steps leave the ball g t dt / 2 under the exact curve.
    const float h = height + 0.5f * gravity * t * step;
    return (drag * h + gravity * t) / (1.0f - std::exp(-drag * t)) - gravity / drag;
}

} // namespace game::KickModel
