/*
 * Keeps the full size and halves it for the shape, so size 1 gives half extents of 0.5.
 */
#include "engine/physics/BoxCollider.hpp"

namespace engine {

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::localShape() const {
    return {ColliderShape::Kind::Box, glm::vec3(0.0f), size_ * 0.5f, ColliderAxis::Y};
}

} // namespace engine
