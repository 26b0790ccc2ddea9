/*
 * Takes half the height, raised to the radius when smaller: height 0.6 with radius 0.5 gives 0.5.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>

namespace engine {

ColliderShape CapsuleCollider::localShape() const {
    return axialShape(ColliderShape::Kind::Capsule, std::max(0.5f * height(), radius()));
}

} // namespace engine
