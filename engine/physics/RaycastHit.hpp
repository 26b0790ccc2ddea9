#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <glm/vec3.hpp>

namespace engine {

// The nearest collider a ray met.
struct RaycastHit {
    Handle<SceneObject> object;
    Handle<Collider> collider;
    Handle<RigidBody> rigidBody; // absent for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit, facing the ray
    float distance = 0.0f;  // from the ray's origin along its direction
};

} // namespace engine
