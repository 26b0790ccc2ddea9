/*
 * Defines a collider given by a single radius, 0.5 until set, from which localShape builds its
 * description.
 */
#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    ColliderShape localShape() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
