#pragma once

#include "engine/physics/ColliderShape.hpp"

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class SceneObject;

// Adds a collider of `kind` to `object`. `size`: for a box its full size; for a sphere (radius);
// for a capsule or cylinder (radius, full height) along `axis`.
Collider& addCollider(SceneObject& object, ColliderShape::Kind kind, glm::vec3 size,
                      ColliderAxis axis = ColliderAxis::Y);

} // namespace engine
