#include "engine/physics/CylinderCollider.hpp"

namespace engine {

void CylinderCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CylinderCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CylinderCollider::setAxis(ColliderAxis axis) {
    axis_ = axis;
    shapeChanged();
}

ColliderShape CylinderCollider::localShape() const {
    ColliderShape s{ColliderShape::Kind::Cylinder, glm::vec3(0.0f), glm::vec3(radius_), axis_};
    s.halfExtents[axisIndex(axis_)] = 0.5f * height_;
    return s;
}

} // namespace engine
