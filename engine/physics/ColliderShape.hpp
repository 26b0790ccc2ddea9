#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class ColliderAxis { X, Y, Z };

// A collider's geometry in its object's frame with the object's scale applied: what the physics
// builds its shape from and what bounds are computed from.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Cylinder };

    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    // Box: half its size. Sphere: the radius on every axis. Capsule and cylinder: half the full
    // height on the axis, the radius across it.
    glm::vec3 halfExtents{0.5f};
    ColliderAxis axis = ColliderAxis::Y;

    float radius() const;
    float halfHeight() const;
    // Half the size of the tightest world box around the shape turned by `rotation`.
    glm::vec3 worldExtents(const glm::quat& rotation) const;
    // The largest sphere about the centre that fits inside the shape.
    float innerRadius() const;
    // The smallest sphere about the centre that holds the shape.
    float outerRadius() const;
    // From a point in the object's frame to the shape's surface: negative inside.
    float signedDistance(glm::vec3 point) const;
};

int axisIndex(ColliderAxis axis);

} // namespace engine
