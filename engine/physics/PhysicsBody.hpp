#pragma once

// Physics internals only: included by the physics sources, never by game code.

#include "engine/core/SceneObject.hpp"
#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/ObjectPose.hpp"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

// One object in the Bullet world: either the solid colliders of one scene object (static, or
// kinematic or dynamic after the object's rigid body) or a single trigger collider. A body with
// one collider uses that collider's shape directly, offset by its centre, so that continuous
// collision works on it; several colliders make a compound shape.
class PhysicsBody {
public:
    enum class Kind { Static, Kinematic, Dynamic, Trigger };

    PhysicsBody(btDiscreteDynamicsWorld& world, SceneObject& object, bool trigger);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    SceneObject& object() const { return *object_; }
    Kind kind() const { return kind_; }
    bool isTrigger() const { return trigger_; }
    bool empty() const { return colliders_.empty() && !rigidBody_; }

    void add(Collider& collider);
    void remove(Collider& collider);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // For a solid body, its simulated rigid body; for a trigger, the one on the trigger's object.
    RigidBody* rigidBody() const { return rigidBody_; }
    void setRigidBody(RigidBody* rigidBody);
    void linkTriggerTo(RigidBody* rigidBody) { rigidBody_ = rigidBody; }

    // Rebuilds the shape and settings from the colliders and the rigid body.
    void rebuild();

    // The collider behind a contact or ray hit on child `index` (-1 when the shape is not compound).
    Collider* colliderAt(int index) const;
    int childCount() const { return static_cast<int>(shapes_.size()); }
    const btConvexShape& childShape(int index) const { return *shapes_[static_cast<std::size_t>(index)]; }
    btTransform childTransform(int index) const;
    // A box that holds the body's shape, for a first overlap test. A kinematic body's is the
    // broadphase's (the shape's box widened by Bullet's contact margin), which Bullet works out at
    // every step from the pose the sync gave it; the others' is the shape's own box.
    const btVector3& aabbMin() const {
        return fromBroadphase() ? body_->getBroadphaseHandle()->m_aabbMin : ownAabb().first;
    }
    const btVector3& aabbMax() const {
        return fromBroadphase() ? body_->getBroadphaseHandle()->m_aabbMax : ownAabb().second;
    }

    // Takes the object's placement: pushes a kinematic body, moves a static one, teleports a
    // dynamic one that something else moved.
    void syncBeforeStep() {
        // Most objects did not move since the last step.
        if (!unmovedSinceSync()) takePlacement(ObjectPose::of(*object_));
        if (kind_ == Kind::Dynamic) preStepVelocity_ = body_->getLinearVelocity();
    }
    // The same for a kinematic body that moved, with its object's placement now worked out.
    void syncKinematic(const ObjectPose& now) { takePlacement(now); }
    // Writes a dynamic body back to its object; a trigger follows its object. Static and
    // kinematic bodies have nothing to take from the step.
    void syncAfterStep() {
        if (kind_ == Kind::Dynamic || kind_ == Kind::Trigger) followStep();
    }
    // Moves the body to its object's placement now, with no velocity from the move.
    void teleport();

    bool movedSinceSync() const { return !unmovedSinceSync(); }
    // A dynamic body with continuous collision: small and fast, never to be left inside another.
    bool sweepsFast() const { return kind_ == Kind::Dynamic && body_->getCcdMotionThreshold() > 0.0f; }
    // The centre of its shape where its object stands now, and the radius its sweeps use.
    glm::vec3 centreNow() const;
    float sweptRadius() const { return innerRadius_; }
    // Puts the shape's centre there, object and all, keeping the body's velocity.
    void moveCentreTo(glm::vec3 centre);
    // A kinematic body about to take its placement `now`, with a fast body's centre at `centre`
    // inside one of its colliders there: where that body's centre goes if the move carries it
    // along from the moment it first came within `clearance` of the collider's surface. Nothing
    // when the move leaves the centre outside.
    std::optional<glm::vec3> carriedTo(const ObjectPose& now, glm::vec3 centre, float clearance) const;
    // A static body with `centre` inside one of its colliders: the nearest place with the centre
    // `clearance` off that collider's surface. Nothing when the centre is outside them all.
    std::optional<glm::vec3> pushedOut(glm::vec3 centre, float clearance) const;
    // The velocity the body hit with: a dynamic body's from before the step.
    glm::vec3 impactVelocity() const;

    btRigidBody& bullet() { return *body_; }
    const btRigidBody& bullet() const { return *body_; }

private:
    // What the settings make of the body; kind() is this as of the last rebuild, which every
    // change of them makes.
    Kind kindNow() const;
    void takePlacement(const ObjectPose& now);
    void followStep();
    void buildShape();
    void configure();
    void place(const ObjectPose& pose);
    // `pose` is the object's placement now: later steps skip the object until it changes.
    void remember(const ObjectPose& pose);
    bool unmovedSinceSync() const { return object_->placementVersion() == syncedVersion_; }
    btTransform transformFor(const ObjectPose& pose) const;
    void refreshAabb() const;
    bool fromBroadphase() const { return broadphaseBox_ && inWorld() && body_->isActive(); }
    std::pair<const btVector3&, const btVector3&> ownAabb() const {
        if (!aabbCurrent_) refreshAabb();
        return {aabbMin_, aabbMax_};
    }
    bool inWorld() const { return body_->getBroadphaseHandle() != nullptr; }

    btDiscreteDynamicsWorld& world_;
    SceneObject* object_;
    const bool trigger_;
    Kind kind_;
    std::vector<Collider*> colliders_;
    RigidBody* rigidBody_ = nullptr;

    btEmptyShape emptyShape_;
    std::vector<std::unique_ptr<btConvexInternalShape>> shapes_;
    std::vector<ColliderShape> colliderShapes_; // what shapes_ were made from, in the object's frame
    float reach_ = 0.0f;                        // the farthest they come from the object's origin
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    glm::vec3 offset_{0.0f}; // the single collider's centre, scaled
    float innerRadius_ = 0.0f;
    ObjectPose synced_;
    uint64_t syncedVersion_ = ~uint64_t{0};
    btVector3 preStepVelocity_{0, 0, 0};
    mutable btVector3 aabbMin_{0, 0, 0};
    mutable btVector3 aabbMax_{0, 0, 0};
    mutable bool aabbCurrent_ = false; // the box is that of the body's transform now
    bool broadphaseBox_ = false;       // a kinematic body: its box is the broadphase's
};

} // namespace engine
