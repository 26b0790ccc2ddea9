#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

// A cylinder with hemispherical ends; the height includes the ends (a height below twice the
// radius gives a sphere).
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    ColliderAxis axis() const { return axis_; }
    void setAxis(ColliderAxis axis);

protected:
    ColliderShape localShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ColliderAxis axis_ = ColliderAxis::Y;
};

} // namespace engine
