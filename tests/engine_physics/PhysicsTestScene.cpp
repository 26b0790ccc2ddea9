/*
 * Builds ready-made objects in a test's own world, steps that world in fixed-size frames and
 * records contacts for checking afterwards. The builders attach a log to the objects they create,
 * whose callbacks append entries while the world runs. A test therefore places its objects, runs
 * the scene and then reads the logs.
 */
#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <cmath>

namespace physics_test {

using namespace engine;

void ContactLog::onCollision(const Collision& collision) {
    // The position and frame are captured now because the object can move on before a test reads
    // the entry.
    collisions.push_back({collision, {}, sceneObject().position(), world().time().frameCount()});
}

void ContactLog::onTriggerEnter(Collider& other) {
    triggers.push_back({{}, &other, sceneObject().position(), world().time().frameCount()});
}

int ContactLog::collisionsWithTag(std::string_view tag) const {
    int n = 0;
    // An entry whose object handle tests false is skipped, not dereferenced.
    for (const auto& c : collisions)
        if (c.collision.object && c.collision.object->compareTag(tag)) ++n;
    return n;
}

SceneObject& PhysicsTestScene::ground(float restitution) {
    SceneObject& g = staticBox("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    g.setTag("Ground");
    g.getComponent<BoxCollider>()->setRestitution(restitution);
    return g;
}

SceneObject& PhysicsTestScene::ball(glm::vec3 position, float restitution) {
    SceneObject& b = world.createObject("Ball");
    b.setTag("Ball");
    b.setPosition(position);
    auto& sphere = b.addComponent<SphereCollider>();
    sphere.setRadius(kBallRadius);
    sphere.setRestitution(restitution);
    b.addComponent<RigidBody>().setMass(0.43f);
    b.addComponent<ContactLog>();
    return b;
}

SceneObject& PhysicsTestScene::staticBox(std::string name, glm::vec3 position, glm::vec3 size) {
    SceneObject& o = world.createObject(std::move(name));
    o.setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<ContactLog>();
    return o;
}

void PhysicsTestScene::run(float seconds) {
    // Rounding to the nearest step absorbs float error in the division: 1.0 s gives 125 steps, and
    // 0.25 s (31.25 steps) gives 31.
    runSteps(static_cast<int>(std::lround(seconds / kStep)));
}

void PhysicsTestScene::runSteps(int steps) {
    for (int i = 0; i < steps; ++i)
        world.frame(kStep);
}

// The object must carry a rigid body, since the pointer is dereferenced unchecked; what
// staticBox() returns has none until one is added.
RigidBody& bodyOf(SceneObject& object) {
    return *object.getComponent<RigidBody>();
}
ContactLog& logOf(SceneObject& object) {
    return *object.getComponent<ContactLog>();
}

} // namespace physics_test
