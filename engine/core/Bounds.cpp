/*
 * Builds, tests and grows boxes stored as center and half-size, going through min and max corners
 * where comparing is easier.
 */
#include "engine/core/Bounds.hpp"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine {

Bounds Bounds::fromMinMax(glm::vec3 min, glm::vec3 max) {
    // Min (0, 0, 0) and max (4, 2, 2) give center (2, 1, 1) and extents (2, 1, 1).
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::contains(glm::vec3 point) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    const glm::vec3 otherLo = other.min();
    const glm::vec3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

void Bounds::encapsulate(glm::vec3 point) {
    *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

Bounds Bounds::transformed(const glm::mat4& transform) const {
    const glm::vec3 first = glm::vec3(transform * glm::vec4(center - extents, 1.0f));
    // Starts from a transformed corner because a default box would pull the origin into the
    // result.
    Bounds result{first, glm::vec3(0.0f)};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of the index picks a side: 5 is binary 101, so (+1, -1, +1). Corner 0 is
        // already in.
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        result.encapsulate(glm::vec3(transform * glm::vec4(center + sign * extents, 1.0f)));
    }
    return result;
}

} // namespace engine
