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

    // Before the step's callbacks: kinematic bodies take their placements, and a fast body that
    // one's new place came down over is carried out of it first (an animated limb jumps a whole
    // frame's way at once), so that nothing steps from it or sees it. The step does the same for
    // what its callbacks moved.
    void takeKinematicPlacements();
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
    // Takes the placements of kinematic bodies that moved, carrying fast bodies out of them
    // first; with `everyBody`, every other body's too.
    void syncBeforeStep(bool everyBody);
    void carryOverrunBodies();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld dynamics_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;   // solid, in order of creation
    std::vector<std::unique_ptr<PhysicsBody>> triggers_; // one per trigger collider
    ContactTracker contacts_;
    TriggerTracker triggerContacts_;
    // A kinematic body placed anew since its last sync, and its placement now.
    struct Move {
        PhysicsBody* body;
        ObjectPose to;
    };
    // Kept between steps only so that a step allocates nothing.
    std::vector<Move> moved_;
    std::vector<PhysicsBody*> fast_; // dynamic bodies with continuous collision
};

} // namespace engine
