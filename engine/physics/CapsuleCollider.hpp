#pragma once

#include "engine/physics/AxialCollider.hpp"

namespace engine {

// A cylinder with hemispherical ends; the height includes the ends (a height below twice the
// radius gives a sphere).
class CapsuleCollider final : public AxialCollider {
protected:
    ColliderShape localShape() const override;
};

} // namespace engine
