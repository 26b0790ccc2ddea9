#pragma once

// Physics internals only: what PhysicsWorld runs on.

#include "engine/core/Ray.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/DynamicsWorld.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/physics/TriggerTracker.hpp"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
enum class TriggerHits;

// The Bullet world and the bodies made from the scene's colliders and rigid bodies.
class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void attach(Collider& collider);
    void detach(Collider& collider);
    void attach(RigidBody& rigidBody);
    void detach(RigidBody& rigidBody);

    void step(float step);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                      TriggerHits triggers) const;

    std::size_t bodyCount() const { return bodies_.size() + triggers_.size(); }
    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }
    const btDiscreteDynamicsWorld& dynamics() const { return dynamics_; }

private:
    PhysicsBody* solidBodyOf(const SceneObject& object) const;
    PhysicsBody& solidBodyFor(SceneObject& object);
    void removeIfEmpty(PhysicsBody& body);
    void linkTriggers(const SceneObject& object, RigidBody* rigidBody);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld dynamics_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;   // solid, in order of creation
    std::vector<std::unique_ptr<PhysicsBody>> triggers_; // one per trigger collider
    ContactTracker contacts_;
    TriggerTracker triggerContacts_;
};

} // namespace engine
