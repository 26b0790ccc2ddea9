/*
 * Measures four simple solids straight from their half extents, without asking Bullet. The round
 * kinds go through radius() and halfHeight(), which pick the right extent for the axis, and the
 * other measures build on those. signedDistance() takes the centre off the point first; the rest
 * are measured about the centre and leave its offset to the caller.
 */
#include "engine/physics/ColliderShape.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

int axisIndex(ColliderAxis axis) {
    return static_cast<int>(axis);
}

float ColliderShape::radius() const {
    switch (kind) {
    case Kind::Sphere:
        return halfExtents.x;
    case Kind::Capsule:
    case Kind::Cylinder:
        // The next axis in cyclic order lies across the shape: for Y, (1 + 1) % 3 = 2 reads z. The
        // other across extent is not read, so the two are taken as equal.
        return halfExtents[(axisIndex(axis) + 1) % 3];
    case Kind::Box:
        break;
    }
    return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
}

float ColliderShape::halfHeight() const {
    return kind == Kind::Sphere ? halfExtents.x : halfExtents[axisIndex(axis)];
}

float ColliderShape::innerRadius() const {
    switch (kind) {
    case Kind::Sphere:
    case Kind::Capsule:
        return radius();
    case Kind::Cylinder:
        return std::min(radius(), halfHeight());
    case Kind::Box:
        break;
    }
    return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
}

float ColliderShape::outerRadius() const {
    switch (kind) {
    case Kind::Sphere:
        return radius();
    case Kind::Capsule:
        return halfHeight();
    case Kind::Cylinder:
        return std::hypot(radius(), halfHeight());
    case Kind::Box:
        break;
    }
    return glm::length(halfExtents);
}

float ColliderShape::signedDistance(glm::vec3 point) const {
    const glm::vec3 q = point - center;
    switch (kind) {
    case Kind::Sphere:
        return glm::length(q) - radius();
    case Kind::Box: {
        const glm::vec3 d = glm::abs(q) - halfExtents;
        // With half extents of 1, q = (3, 0, 0) gives d = (2, -1, -1) and distance 2; q = (0.5, 0,
        // 0) leaves only the second term, -0.5.
        return glm::length(glm::max(d, glm::vec3(0.0f))) + std::min(std::max({d.x, d.y, d.z}), 0.0f);
    }
    case Kind::Capsule: {
        const int a = axisIndex(axis);
        // Half the straight part: half height 1 and radius 0.25 leave 0.75. The floor of zero
        // keeps the clamp's bounds in order.
        const float reach = std::max(halfHeight() - radius(), 0.0f);
        glm::vec3 onAxis(0.0f);
        onAxis[a] = std::clamp(q[a], -reach, reach);
        return glm::length(q - onAxis) - radius();
    }
    case Kind::Cylinder: {
        const int a = axisIndex(axis);
        glm::vec3 across = q;
        across[a] = 0.0f;
        // The box formula in two dimensions: out from the axis and along it.
        const glm::vec2 d{glm::length(across) - radius(), std::abs(q[a]) - halfHeight()};
        return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
    }
    }
    return glm::length(q);
}

glm::vec3 ColliderShape::worldExtents(const glm::quat& rotation) const {
    const glm::mat3 m = glm::mat3_cast(rotation); // columns are the turned local axes
    const float r = radius();
    switch (kind) {
    case Kind::Sphere:
        return glm::vec3(r);
    case Kind::Box:
        return glm::abs(m[0]) * halfExtents.x + glm::abs(m[1]) * halfExtents.y + glm::abs(m[2]) * halfExtents.z;
    case Kind::Capsule: {
        // A segment swept by a sphere.
        const glm::vec3 a = m[axisIndex(axis)];
        return glm::abs(a) * (halfHeight() - r) + glm::vec3(r);
    }
    case Kind::Cylinder: {
        // Two discs: each spans r·sqrt(1 - a_i²) across axis i.
        const glm::vec3 a = m[axisIndex(axis)];
        // Rounding can bring a_i² just above 1; the max keeps the root from giving NaN.
        const glm::vec3 disc = glm::sqrt(glm::max(glm::vec3(1.0f) - a * a, glm::vec3(0.0f))) * r;
        return glm::abs(a) * halfHeight() + disc;
    }
    }
    return halfExtents;
}

} // namespace engine
