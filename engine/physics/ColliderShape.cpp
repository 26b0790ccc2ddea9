#include "engine/physics/ColliderShape.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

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
        const glm::vec3 disc = glm::sqrt(glm::max(glm::vec3(1.0f) - a * a, glm::vec3(0.0f))) * r;
        return glm::abs(a) * halfHeight() + disc;
    }
    }
    return halfExtents;
}

} // namespace engine
