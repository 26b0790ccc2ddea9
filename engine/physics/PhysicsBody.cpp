#include "engine/physics/PhysicsBody.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Bullet keeps a collision margin inside box and cylinder shapes; a thin shape needs a thinner one.
constexpr float kDefaultMargin = 0.04f;
// Continuous collision sweeps a sphere a little smaller than the body whenever a step moves the
// body by more than half its radius: smaller, so that a ball rolling on the ground is not held
// back by sweeps that graze it.
constexpr float kSweptSphereFraction = 0.9f;
constexpr float kMotionThresholdFraction = 0.5f;
constexpr float kSmallestHalfExtent = 1e-4f;
// Halvings of the way in when a kinematic move carries a body: a metre to a few hundredths of a
// millimetre.
constexpr int kCarrySearchSteps = 16;

float marginFor(float smallestHalfExtent) {
    return std::min(kDefaultMargin, 0.5f * smallestHalfExtent);
}

template <class Shape, class... Args>
std::unique_ptr<btConvexInternalShape> withMargin(float smallestHalfExtent, Args&&... args) {
    auto shape = std::make_unique<Shape>(std::forward<Args>(args)...);
    shape->setMargin(marginFor(smallestHalfExtent));
    return shape;
}

std::unique_ptr<btConvexInternalShape> makeShape(const ColliderShape& s) {
    const glm::vec3 half = glm::max(s.halfExtents, glm::vec3(kSmallestHalfExtent));
    const float r = std::max(s.radius(), kSmallestHalfExtent);
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(r);
    case ColliderShape::Kind::Box:
        return withMargin<btBoxShape>(std::min({half.x, half.y, half.z}), toBullet(half));
    case ColliderShape::Kind::Capsule: {
        const float straight = 2.0f * std::max(0.0f, s.halfHeight() - r);
        switch (s.axis) {
        case ColliderAxis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case ColliderAxis::Y:
            return std::make_unique<btCapsuleShape>(r, straight);
        case ColliderAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        }
        break;
    }
    case ColliderShape::Kind::Cylinder: {
        const float smallest = std::min(r, half[axisIndex(s.axis)]);
        switch (s.axis) {
        case ColliderAxis::X:
            return withMargin<btCylinderShapeX>(smallest, toBullet(half));
        case ColliderAxis::Y:
            return withMargin<btCylinderShape>(smallest, toBullet(half));
        case ColliderAxis::Z:
            return withMargin<btCylinderShapeZ>(smallest, toBullet(half));
        }
        break;
    }
    }
    return std::make_unique<btSphereShape>(r);
}

} // namespace

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, SceneObject& object, bool trigger)
    : world_(world), object_(&object), trigger_(trigger), kind_(trigger ? Kind::Trigger : Kind::Static),
      body_(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &emptyShape_))) {
    body_->setUserPointer(this);
}

PhysicsBody::~PhysicsBody() {
    if (inWorld()) world_.removeRigidBody(body_.get());
    for (Collider* c : colliders_)
        c->body_ = nullptr;
    if (rigidBody_ && !trigger_) rigidBody_->body_ = nullptr;
}

PhysicsBody::Kind PhysicsBody::kindNow() const {
    if (trigger_) return Kind::Trigger;
    if (!rigidBody_) return Kind::Static;
    return rigidBody_->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
}

void PhysicsBody::add(Collider& collider) {
    colliders_.push_back(&collider);
    collider.body_ = this;
    rebuild();
}

void PhysicsBody::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.body_ = nullptr;
    rebuild();
}

void PhysicsBody::setRigidBody(RigidBody* rigidBody) {
    if (rigidBody_ == rigidBody) return;
    if (rigidBody_) {
        // Whatever motion the body had stays with the component for when it is simulated again.
        rigidBody_->velocity_ = toGlm(body_->getLinearVelocity());
        rigidBody_->angularVelocity_ = toGlm(body_->getAngularVelocity());
        rigidBody_->body_ = nullptr;
    }
    rigidBody_ = rigidBody;
    if (rigidBody_) rigidBody_->body_ = this;
    rebuild();
    if (rigidBody_ && kind() == Kind::Dynamic) {
        body_->setLinearVelocity(toBullet(rigidBody_->velocity_));
        body_->setAngularVelocity(toBullet(rigidBody_->angularVelocity_));
    }
}

void PhysicsBody::rebuild() {
    if (inWorld()) world_.removeRigidBody(body_.get());
    if (empty()) return;
    buildShape();
    configure();
    place(ObjectPose::of(*object_));
    switch (kind()) {
    case Kind::Trigger:
        // Pairs with nothing: the trigger tracker tests its overlaps itself, exactly.
        world_.addRigidBody(body_.get(), btBroadphaseProxy::SensorTrigger, 0);
        break;
    case Kind::Dynamic:
        world_.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        break;
    case Kind::Static:
    case Kind::Kinematic:
        world_.addRigidBody(body_.get(), btBroadphaseProxy::StaticFilter,
                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        break;
    }
}

void PhysicsBody::buildShape() {
    // The body lets go of the old shapes before they are freed.
    body_->setCollisionShape(&emptyShape_);
    compound_.reset();
    shapes_.clear();
    colliderShapes_.clear();
    reach_ = 0.0f;
    offset_ = glm::vec3(0.0f);
    innerRadius_ = 0.0f;
    if (colliders_.empty()) return;
    if (colliders_.size() == 1) {
        const ColliderShape s = colliders_.front()->shape();
        colliderShapes_.push_back(s);
        reach_ = glm::length(s.center) + s.outerRadius();
        shapes_.push_back(makeShape(s));
        shapes_.front()->setUserPointer(colliders_.front());
        offset_ = s.center;
        innerRadius_ = s.innerRadius();
        body_->setCollisionShape(shapes_.front().get());
        return;
    }
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders_.size()));
    for (Collider* c : colliders_) {
        const ColliderShape s = c->shape();
        colliderShapes_.push_back(s);
        reach_ = std::max(reach_, glm::length(s.center) + s.outerRadius());
        shapes_.push_back(makeShape(s));
        shapes_.back()->setUserPointer(c);
        compound_->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(s.center)), shapes_.back().get());
    }
    body_->setCollisionShape(compound_.get());
}

void PhysicsBody::configure() {
    const Kind k = kindNow();
    kind_ = k;
    aabbCurrent_ = false;
    broadphaseBox_ = k == Kind::Kinematic;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK; // materials are mixed per collider
    btScalar mass = 0.0f;
    btVector3 inertia(0, 0, 0);
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setCcdMotionThreshold(0.0f);
    body_->setCcdSweptSphereRadius(0.0f);
    body_->setDamping(0.0f, 0.0f);
    switch (k) {
    case Kind::Trigger:
        flags |= btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        break;
    case Kind::Static:
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        break;
    case Kind::Kinematic:
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        break;
    case Kind::Dynamic: {
        const RigidBody& rb = *rigidBody_;
        mass = std::max(rb.mass(), 1e-6f);
        body_->getCollisionShape()->calculateLocalInertia(mass, inertia);
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (mass / 6.0f); // no collider: a unit cube's
        // Bullet scales velocity by (1 - damping)^dt, so this damping gives exp(-drag * t).
        body_->setDamping(1.0f - std::exp(-rb.drag()), 1.0f - std::exp(-rb.angularDrag()));
        if (!rb.useGravity()) {
            body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body_->setGravity(btVector3(0, 0, 0));
        }
        if (rb.continuousCollision() && innerRadius_ > 0.0f) {
            body_->setCcdMotionThreshold(kMotionThresholdFraction * innerRadius_);
            body_->setCcdSweptSphereRadius(kSweptSphereFraction * innerRadius_);
        }
        break;
    }
    }
    body_->setCollisionFlags(flags);
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
    switch (k) {
    case Kind::Dynamic:
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0.0f);
        break;
    case Kind::Kinematic:
        body_->forceActivationState(DISABLE_DEACTIVATION);
        break;
    case Kind::Static:
    case Kind::Trigger:
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->forceActivationState(ISLAND_SLEEPING);
        break;
    }
}

btTransform PhysicsBody::transformFor(const ObjectPose& pose) const {
    return btTransform(toBullet(pose.rotation), toBullet(pose.position + pose.rotation * offset_));
}

void PhysicsBody::place(const ObjectPose& pose) {
    const btTransform t = transformFor(pose);
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    remember(pose);
    if (inWorld()) world_.updateSingleAabb(body_.get());
    refreshAabb();
}

void PhysicsBody::remember(const ObjectPose& pose) {
    synced_ = pose;
    // A pose with a NaN never equals itself, so it is taken again every step, as it always was.
    syncedVersion_ = pose == pose ? object_->placementVersion() : ~uint64_t{0};
}

void PhysicsBody::refreshAabb() const {
    body_->getCollisionShape()->getAabb(body_->getWorldTransform(), aabbMin_, aabbMax_);
    aabbCurrent_ = true;
}

void PhysicsBody::takePlacement(const ObjectPose& now) {
    if (now == synced_) {
        remember(now);
    } else if (now.scale != synced_.scale) {
        rebuild();
    } else if (kind_ == Kind::Kinematic) {
        // Bullet derives the push velocity from the last pose to this one.
        body_->setWorldTransform(transformFor(now));
        aabbCurrent_ = false;
        remember(now);
    } else {
        place(now);
        if (kind_ == Kind::Dynamic) body_->activate(true);
    }
}

void PhysicsBody::followStep() {
    switch (kind_) {
    case Kind::Dynamic: {
        if (!body_->isActive()) return;
        const btTransform& t = body_->getWorldTransform();
        const glm::quat rotation = toGlm(t.getRotation());
        object_->setPosition(toGlm(t.getOrigin()) - rotation * offset_);
        object_->setRotation(rotation);
        remember(ObjectPose::of(*object_));
        refreshAabb();
        return;
    }
    case Kind::Trigger: {
        // The trigger's object may just have been moved by its own rigid body.
        if (unmovedSinceSync()) return;
        const ObjectPose now = ObjectPose::of(*object_);
        if (now == synced_) return remember(now);
        if (now.scale != synced_.scale) {
            rebuild();
        } else {
            place(now);
        }
        return;
    }
    case Kind::Kinematic: // Bullet never moves one, and its box is the broadphase's
    case Kind::Static:
        return;
    }
}

void PhysicsBody::teleport() {
    place(ObjectPose::of(*object_));
    if (kind() == Kind::Dynamic) body_->activate(true);
}

glm::vec3 PhysicsBody::centreNow() const {
    const ObjectPose now = ObjectPose::of(*object_);
    return now.position + now.rotation * offset_;
}

void PhysicsBody::moveCentreTo(glm::vec3 centre) {
    object_->setPosition(centre - object_->rotation() * offset_);
    place(ObjectPose::of(*object_));
    body_->activate(true);
}

std::optional<glm::vec3> PhysicsBody::carriedTo(const ObjectPose& now, glm::vec3 centre, float clearance) const {
    const glm::vec3 offset = centre - now.position;
    if (!(glm::dot(offset, offset) < reach_ * reach_)) return std::nullopt;
    if (now.scale != synced_.scale) return std::nullopt; // rebuilt, not moved
    const glm::vec3 to = glm::inverse(now.rotation) * offset;
    for (const ColliderShape& shape : colliderShapes_) {
        const float offCentre = glm::length(to - shape.center);
        if (!(offCentre < shape.outerRadius()) || shape.signedDistance(to) >= 0.0f) continue;
        // The move seen from the body, its placement going smoothly from the old one to the new:
        // where the centre stood against it on the way.
        const auto moving = [&](float t) {
            const glm::quat turn = glm::slerp(synced_.rotation, now.rotation, t);
            return glm::inverse(turn) * (centre - glm::mix(synced_.position, now.position, t));
        };
        // Already that close before the move: straight out from the shape's centre instead.
        const bool metOnTheWay = shape.signedDistance(moving(0.0f)) >= clearance;
        const glm::vec3 away = offCentre > 1e-6f ? (to - shape.center) / offCentre : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 outside = to + away * (shape.outerRadius() + clearance);
        const auto along = [&](float t) { return metOnTheWay ? moving(t) : glm::mix(outside, to, t); };
        // Halving between a moment with the centre `clearance` or more off the surface and one
        // with it inside ends where the way first comes that close.
        float in = 1.0f;
        float out = 0.0f;
        for (int i = 0; i < kCarrySearchSteps; ++i) {
            const float middle = 0.5f * (in + out);
            (shape.signedDistance(along(middle)) < clearance ? in : out) = middle;
        }
        return now.position + now.rotation * along(out);
    }
    return std::nullopt;
}

std::optional<glm::vec3> PhysicsBody::pushedOut(glm::vec3 centre, float clearance) const {
    const ObjectPose now = ObjectPose::of(*object_);
    const glm::vec3 offset = centre - now.position;
    if (!(glm::dot(offset, offset) < reach_ * reach_)) return std::nullopt;
    const glm::vec3 local = glm::inverse(now.rotation) * offset;
    for (const ColliderShape& shape : colliderShapes_) {
        const float distance = shape.signedDistance(local);
        if (!(distance < 0.0f)) continue;
        // Out along the way the distance grows fastest, found by differences: exact for a face or
        // a rounded surface, which is all these shapes have.
        constexpr float h = 1e-3f;
        glm::vec3 out(0.0f);
        for (int a = 0; a < 3; ++a) {
            glm::vec3 step(0.0f);
            step[a] = h;
            out[a] = shape.signedDistance(local + step) - shape.signedDistance(local - step);
        }
        if (!(glm::length(out) > 0.0f)) out = glm::vec3(0.0f, 1.0f, 0.0f);
        return now.position + now.rotation * (local + glm::normalize(out) * (clearance - distance));
    }
    return std::nullopt;
}

glm::vec3 PhysicsBody::impactVelocity() const {
    switch (kind()) {
    case Kind::Dynamic:
        return toGlm(preStepVelocity_);
    case Kind::Kinematic:
        return toGlm(body_->getLinearVelocity());
    case Kind::Static:
    case Kind::Trigger:
        break;
    }
    return glm::vec3(0.0f);
}

Collider* PhysicsBody::colliderAt(int index) const {
    if (colliders_.empty()) return nullptr;
    if (!compound_ || index < 0 || index >= static_cast<int>(colliders_.size())) return colliders_.front();
    return colliders_[static_cast<std::size_t>(index)];
}

btTransform PhysicsBody::childTransform(int index) const {
    return compound_ ? body_->getWorldTransform() * compound_->getChildTransform(index) : body_->getWorldTransform();
}

} // namespace engine
