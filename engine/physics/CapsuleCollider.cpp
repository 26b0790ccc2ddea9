#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setAxis(ColliderAxis axis) {
    axis_ = axis;
    shapeChanged();
}

ColliderShape CapsuleCollider::localShape() const {
    ColliderShape s{ColliderShape::Kind::Capsule, glm::vec3(0.0f), glm::vec3(radius_), axis_};
    s.halfExtents[axisIndex(axis_)] = std::max(0.5f * height_, radius_);
    return s;
}

} // namespace engine
