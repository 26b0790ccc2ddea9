#pragma once

#include "engine/physics/AxialCollider.hpp"

namespace engine {

// A flat-ended cylinder; the height is the distance between its ends.
class CylinderCollider final : public AxialCollider {
protected:
    ColliderShape localShape() const override;
};

} // namespace engine
