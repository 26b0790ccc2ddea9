#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// World frame: metres, y up, +z forward, +x right. Euler angles are degrees applied z, then x,
// then y (R = Ry * Rx * Rz): Euler (6, yaw, 0) faces yaw pitched 6 degrees down.
glm::quat quatFromEuler(glm::vec3 degrees);
// Degrees, each in [0, 360).
glm::vec3 eulerFromQuat(const glm::quat& rotation);

// The rotation whose forward (+z) axis is `forward` and whose up axis leans toward `up`.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

inline glm::vec3 forwardOf(const glm::quat& q) {
    return q * glm::vec3(0.0f, 0.0f, 1.0f);
}
inline glm::vec3 rightOf(const glm::quat& q) {
    return q * glm::vec3(1.0f, 0.0f, 0.0f);
}
inline glm::vec3 upOf(const glm::quat& q) {
    return q * glm::vec3(0.0f, 1.0f, 0.0f);
}

// Normalised vector, or zero when the length is 1e-5 or less.
glm::vec3 normalizedOrZero(glm::vec3 v);

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

} // namespace engine
