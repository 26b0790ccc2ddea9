#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The kick's maths, free of any scene: the aim frame a ball spot gets, the forward speed its
// distance gives, what a swipe launches, how a finger bends the flight, and the flight it makes.
// Vectors named `aim…` are in the aim frame: +z toward the goal centre, +x to the kicker's right.
namespace KickModel {

// The aim frame's yaw in degrees for a ball at (x, z): its forward axis points at the origin.
float aimYawDegrees(float x, float z);

// The forward speed for a ball `distance` from the goal centre: `speedMin` at the distance
// `atSpeedMin`, `speedMax` at `atSpeedMax`, linear between and held beyond. With equal bounds, the
// top speed up to that distance and the lowest beyond it.
float forwardSpeed(float distance, float atSpeedMin, float atSpeedMax, float speedMin, float speedMax);

// The sideways slope x / z toward a point given in the ball's own frame.
float slopeToward(glm::vec3 localPoint);

struct Launch {
    glm::vec3 aimVelocity;
    glm::vec3 aimSpin; // about the vertical axis, radians per second
};
// A launch toward a point with that slope: forward at `forwardSpeed`, rising at `rise` × `factorUp`
// for a swipe that climbed `rise` pixels.
Launch launch(float slope, float rise, float factorUp, float forwardSpeed);

struct BendFactors {
    float up;
    float down;
    float leftRight;
    float leftRightMultiply;
};
// One frame's finger movement `step` (pixels) bending a flight: the new aim-frame velocity, and
// what the spin about the vertical axis gains.
glm::vec3 bend(glm::vec3 aimVelocity, glm::vec2 step, const BendFactors& factors);
float bendSpin(glm::vec2 step, const BendFactors& factors);

// The forward speed held while the kick is live.
glm::vec3 holdForward(glm::vec3 aimVelocity, float forwardSpeed);

// The flight a launch makes: the forward speed held along the aim axis, the sideways speed decaying
// with the ball's drag. `accel` is a steady sideways push (m/s², aim-frame x) a curved kick keeps up.
struct Flight {
    glm::vec3 start;
    glm::vec3 right;   // the aim frame's +x in world axes
    glm::vec3 forward; // the aim frame's +z in world axes
    float speed;       // forward speed
    float drag;

    float sideways(float slope, float t, float accel = 0.0f) const;
    glm::vec3 at(float slope, float t, float accel = 0.0f) const;
    // When the ball reaches the goal line z = 0.
    float crossing(float slope, float accel = 0.0f) const;
    // The slope that crosses the goal line at `x`.
    float slopeCrossingAt(float x, float accel = 0.0f) const;
    // The upward launch speed that puts the ball `height` above its start `t` seconds in, under
    // `gravity` (m/s², positive) and the drag, for physics stepped every `step` seconds.
    float riseReaching(float height, float t, float gravity, float step) const;
};

// The root of a rising function between two bounds that bracket it.
template <class F>
float solveRising(F f, float low, float high) {
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (low + high);
        (f(mid) < 0.0f ? low : high) = mid;
    }
    return 0.5f * (low + high);
}

} // namespace KickModel

} // namespace game
