/*
 * Converts between Euler degrees and quaternions and builds rotations from directions.
 * eulerFromQuat reads its angles off the matrix of the y, x, z product that quatFromEuler
 * composes, so the order can't change in one alone.
 */
#include "engine/core/Conventions.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

glm::quat quatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float wrapDegrees(float d) {
    // fmod keeps the sign: 725 becomes 5, while -30 stays and is raised to 330 below.
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 after the addition, which would leave
    // the range.
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row].
    const float m12 = m[2][1];
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y;
    float z;
    // Beyond about 89.2 degrees of pitch both atan2 arguments near zero, and y and z turn about
    // almost the same axis.
    if (std::abs(m12) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: put all the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // Forward along up: any right axis will do; keep +x.
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

glm::vec3 normalizedOrZero(glm::vec3 v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : glm::vec3(0.0f);
}

} // namespace engine
