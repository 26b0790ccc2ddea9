#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactPoint.hpp"
#include "engine/physics/RigidBody.hpp"

#include <array>
#include <glm/vec3.hpp>
#include <span>

namespace engine {

// What a component receives when its object's collider starts touching another one. The
// references are handles, so a stored collision never dangles.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Handle<SceneObject> object;  // the other object (its tag tells what was hit)
    Handle<Collider> collider;   // the other collider
    Handle<RigidBody> rigidBody; // the other rigid body; absent for a static collider
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0; // at least 1
    // This body's velocity minus the other's, as they were before the step that brought the contact.
    glm::vec3 relativeVelocity{0.0f};

    std::span<const ContactPoint> contactPoints() const {
        return {contacts.data(), static_cast<std::size_t>(contactCount)};
    }
};

} // namespace engine
