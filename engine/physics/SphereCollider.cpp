/*
 * Describes the sphere by its radius, repeated in all three components, and reports each radius
 * change through shapeChanged.
 */
#include "engine/physics/SphereCollider.hpp"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::localShape() const {
    return {ColliderShape::Kind::Sphere, glm::vec3(0.0f), glm::vec3(radius_), ColliderAxis::Y};
}

} // namespace engine
