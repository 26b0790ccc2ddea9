/*
 * Halves the full height, since ColliderShape measures from the centre.
 */
#include "engine/physics/CylinderCollider.hpp"

namespace engine {

ColliderShape CylinderCollider::localShape() const {
    return axialShape(ColliderShape::Kind::Cylinder, 0.5f * height());
}

} // namespace engine
