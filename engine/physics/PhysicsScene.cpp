#include "engine/physics/PhysicsScene.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// Friction and restitution belong to colliders, which may share a Bullet object (a compound), so
// they are mixed per contact point from the two child shapes: the average of both sides.
bool mixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
    const auto* ca = static_cast<const Collider*>(a->getCollisionShape()->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getCollisionShape()->getUserPointer());
    if (!ca || !cb) return false;
    point.m_combinedFriction = 0.5f * (ca->friction() + cb->friction());
    point.m_combinedRestitution = 0.5f * (ca->restitution() + cb->restitution());
    return false;
}

// The nearest hit among the colliders on the mask's layers.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), triggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
        return body && !body->colliders().empty() && (triggers || !body->isTrigger());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* body = static_cast<const PhysicsBody*>(result.m_collisionObject->getUserPointer());
        // A compound reports the child hit as its "triangle index".
        Collider* c = body->colliderAt(result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || (layerBit(c->layer()) & layerMask) == 0) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    uint32_t layerMask;
    bool triggers;
    Collider* collider = nullptr;
};

} // namespace

PhysicsScene::PhysicsScene()
    : dispatcher_(&configuration_), dynamics_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Bullet's hook is one for the process: set once, before any world on any thread steps.
    static std::once_flag hooked;
    std::call_once(hooked, [] { gContactAddedCallback = &mixMaterials; });
    dynamics_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static bodies only move when their object does; their boxes are refreshed then.
    dynamics_.setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() = default;

PhysicsBody* PhysicsScene::solidBodyOf(const SceneObject& object) const {
    for (const auto& b : bodies_)
        if (&b->object() == &object) return b.get();
    return nullptr;
}

PhysicsBody& PhysicsScene::solidBodyFor(SceneObject& object) {
    if (PhysicsBody* existing = solidBodyOf(object)) return *existing;
    bodies_.push_back(std::make_unique<PhysicsBody>(dynamics_, object, false));
    return *bodies_.back();
}

void PhysicsScene::removeIfEmpty(PhysicsBody& body) {
    if (body.empty()) std::erase_if(bodies_, [&](const auto& b) { return b.get() == &body; });
}

void PhysicsScene::linkTriggers(const SceneObject& object, RigidBody* rigidBody) {
    for (const auto& t : triggers_)
        if (&t->object() == &object) t->linkTriggerTo(rigidBody);
}

void PhysicsScene::attach(Collider& collider) {
    SceneObject& object = collider.sceneObject();
    if (!collider.isTrigger()) {
        solidBodyFor(object).add(collider);
        return;
    }
    triggers_.push_back(std::make_unique<PhysicsBody>(dynamics_, object, true));
    PhysicsBody& trigger = *triggers_.back();
    const PhysicsBody* solid = solidBodyOf(object);
    trigger.linkTriggerTo(solid ? solid->rigidBody() : nullptr);
    trigger.add(collider);
}

void PhysicsScene::detach(Collider& collider) {
    contacts_.forget(collider);
    triggerContacts_.forget(collider);
    const bool trigger = std::any_of(triggers_.begin(), triggers_.end(),
                                     [&](const auto& t) { return t->colliders().front() == &collider; });
    if (trigger) {
        std::erase_if(triggers_, [&](const auto& t) { return t->colliders().front() == &collider; });
        return;
    }
    if (PhysicsBody* body = solidBodyOf(collider.sceneObject())) {
        body->remove(collider);
        removeIfEmpty(*body);
    }
}

void PhysicsScene::attach(RigidBody& rigidBody) {
    SceneObject& object = rigidBody.sceneObject();
    solidBodyFor(object).setRigidBody(&rigidBody);
    linkTriggers(object, &rigidBody);
}

void PhysicsScene::detach(RigidBody& rigidBody) {
    const SceneObject& object = rigidBody.sceneObject();
    linkTriggers(object, nullptr);
    if (PhysicsBody* body = solidBodyOf(object)) {
        body->setRigidBody(nullptr);
        removeIfEmpty(*body);
    }
}

void PhysicsScene::takeKinematicPlacements() {
    syncBeforeStep(false);
}

void PhysicsScene::syncBeforeStep(bool everyBody) {
    moved_.clear();
    fast_.clear();
    for (const auto& b : bodies_) {
        if (b->kind() == PhysicsBody::Kind::Kinematic && b->movedSinceSync()) {
            moved_.push_back({b.get(), ObjectPose::of(b->object())});
            continue;
        }
        if (everyBody) b->syncBeforeStep();
        if (b->sweepsFast()) fast_.push_back(b.get());
    }
    if (moved_.empty()) return;
    if (!fast_.empty()) carryOverrunBodies();
    for (const Move& m : moved_)
        m.body->syncKinematic(m.to);
}

void PhysicsScene::carryOverrunBodies() {
    // Two limbs closing on one body may hand it back and forth, or a limb coming down on a ball
    // by the ground carry it into the ground, which puts it back out; a few rounds settle what can
    // be, and the last word is the ground's (or the post's): through one the ball would be lost.
    constexpr int kRounds = 3;
    // The body is carried only just out, its centre a quarter of its radius off the surface:
    // enough for the contact to push it on the right way, and seldom far enough to reach anything
    // else.
    constexpr float kClearance = 0.25f;
    for (PhysicsBody* fast : fast_) {
        const float clearance = kClearance * fast->sweptRadius();
        const glm::vec3 was = fast->centreNow();
        glm::vec3 centre = was;
        bool carried = true;
        for (int round = 0; carried && round < kRounds; ++round) {
            carried = false;
            for (const Move& m : moved_)
                if (const auto to = m.body->carriedTo(m.to, centre, clearance)) {
                    centre = *to;
                    carried = true;
                }
            if (!carried) break;
            for (const auto& b : bodies_)
                if (b->kind() == PhysicsBody::Kind::Static)
                    if (const auto out = b->pushedOut(centre, clearance)) centre = *out;
        }
        if (centre != was) fast->moveCentreTo(centre);
    }
}

void PhysicsScene::step(float step) {
    syncBeforeStep(true);
    dynamics_.stepSimulation(step, 0);
    for (const auto& b : bodies_)
        b->syncAfterStep();
    for (const auto& t : triggers_)
        t->syncAfterStep();
    // Everything is found before any callback runs: callbacks may add, remove or move bodies.
    contacts_.collect(dispatcher_);
    triggerContacts_.collect(triggers_, bodies_);
    contacts_.dispatch();
    triggerContacts_.dispatch();
}

std::optional<RaycastHit> PhysicsScene::raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                TriggerHits triggers) const {
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.at(maxDistance));
    LayerRayCallback callback(from, to, layerMask, triggers == TriggerHits::Hit);
    dynamics_.rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = callback.collider;
    hit.object = &callback.collider->sceneObject();
    hit.rigidBody = callback.collider->attachedRigidBody();
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = toGlm(callback.m_hitNormalWorld.normalized());
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return hit;
}

} // namespace engine
