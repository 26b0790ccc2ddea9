/*
 * Each setter stores its dimension before calling shapeChanged, so an attached body is rebuilt
 * from the new value.
 */
#include "engine/physics/AxialCollider.hpp"

namespace engine {

void AxialCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void AxialCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void AxialCollider::setAxis(ColliderAxis axis) {
    axis_ = axis;
    shapeChanged();
}

ColliderShape AxialCollider::axialShape(ColliderShape::Kind kind, float halfLength) const {
    ColliderShape s{kind, glm::vec3(0.0f), glm::vec3(radius_), axis_};
    // Replaces one of three radius entries: radius 0.5 and half length 1 along Y give (0.5, 1,
    // 0.5).
    s.halfExtents[axisIndex(axis_)] = halfLength;
    return s;
}

} // namespace engine
