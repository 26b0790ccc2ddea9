#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

// A round shape along one axis, sized by radius and height: the base of capsules and cylinders.
class AxialCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    ColliderAxis axis() const { return axis_; }
    void setAxis(ColliderAxis axis);

protected:
    // The shape of this kind with the radius across and `halfLength` along the axis.
    ColliderShape axialShape(ColliderShape::Kind kind, float halfLength) const;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ColliderAxis axis_ = ColliderAxis::Y;
};

} // namespace engine
