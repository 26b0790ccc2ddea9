#pragma once

#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace physics_test {

constexpr float kBallRadius = 0.11f;
constexpr float kStep = 0.008f;

// What a ContactLog saw: the collision, or the collider that entered or was entered.
struct LoggedContact {
    engine::Collision collision;
    engine::Handle<engine::Collider> triggerOther;
    glm::vec3 ownPosition{0.0f}; // where the log's object stood at the callback
    int frame = 0;
};

// Records every collision and trigger entry its object receives.
class ContactLog : public engine::Component {
public:
    void onCollision(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

    std::vector<LoggedContact> collisions;
    std::vector<LoggedContact> triggers;
    int collisionsWithTag(std::string_view tag) const;
};

// A headless world with builders for the objects the tests share.
class PhysicsTestScene {
public:
    engine::World world;

    engine::PhysicsWorld& physics() { return world.service<engine::PhysicsWorld>(); }

    // A 40 x 1 x 40 static box whose top face is the plane y = 0, tagged "Ground".
    engine::SceneObject& ground(float restitution = 0.0f);
    // The match ball: radius 0.11, mass 0.43, tagged "Ball", with a ContactLog.
    engine::SceneObject& ball(glm::vec3 position, float restitution = 0.6f);
    engine::SceneObject& staticBox(std::string name, glm::vec3 position, glm::vec3 size);

    // Frames of exactly one physics step each.
    void run(float seconds);
    void runSteps(int steps);
};

engine::RigidBody& bodyOf(engine::SceneObject& object);
ContactLog& logOf(engine::SceneObject& object);

} // namespace physics_test
