/*
 * Converts vectors and quaternions between glm and Bullet component by component, with no change
 * of units or axes.
 */
#pragma once

// Physics internals only: conversions between glm and Bullet.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline btVector3 toBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat toGlm(const btQuaternion& q) {
    // Here w goes first, while the btQuaternion above is built with w last.
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace engine
