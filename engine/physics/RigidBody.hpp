#pragma once

#include "engine/core/Component.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class PhysicsBody;

// Makes its object's colliders one simulated body. A dynamic body moves under gravity and
// contacts and writes its pose to the object after every physics step; a kinematic body follows
// its object's placement and pushes dynamic bodies out of the way. Moving the object moves the
// body too (a teleport). Velocities are in world axes; angular ones in radians per second.
class RigidBody final : public Component {
public:
    RigidBody() = default;
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    // Without other forces the velocity decays as exp(-drag * t).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    // Sweeps a sphere along fast moves so that a small fast body does not pass through thin ones.
    // Works on a body made of one collider (a ball), not on a compound.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool continuous);

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 angularVelocity);

    // The body's placement is its object's; setting it moves both at once, with no velocity.
    glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    glm::quat rotation() const;
    void setRotation(glm::quat rotation);

    // A sleeping body stays still until something touches it or its velocity is set.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnabled() override;
    void onDisabled() override;

private:
    friend class PhysicsBody;

    void settingsChanged();

    PhysicsBody* body_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool continuous_ = false;
    // Held while the body is not simulated, handed over when it is.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
};

} // namespace engine
