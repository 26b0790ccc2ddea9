#pragma once

#include <glm/vec3.hpp>

namespace engine {

// One point where two colliders touch, as seen by the object receiving the collision.
struct ContactPoint {
    glm::vec3 point{0.0f};   // world position, midway between the two surfaces
    glm::vec3 normal{0.0f};  // unit, from the other collider toward this one
    float separation = 0.0f; // distance between the surfaces; negative when they overlap
};

} // namespace engine
