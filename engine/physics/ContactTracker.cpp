/*
 * Turns Bullet's contact manifolds into collision reports for collider pairs that were not
 * touching at the previous collect(). collect() gathers and sorts the touches, hands new pairs to
 * start(), then keeps the sorted keys in previous_ for the next comparison. dispatch() comes after
 * it and delivers what start() left in started_, first to one object and then, mirrored, to the
 * other.
 */
#include "engine/physics/ContactTracker.hpp"

#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/CallbackDelivery.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kReserved = 64;

// The lower id fills the upper 32 bits, so ids 2 and 5 give 0x0000000200000005 whichever body
// Bullet lists first.
uint64_t pairKey(uint32_t low, uint32_t high) {
    return (static_cast<uint64_t>(low) << 32) | high;
}

} // namespace

ContactTracker::ContactTracker() {
    touching_.reserve(kReserved);
    previous_.reserve(kReserved);
    started_.reserve(kReserved);
}

void ContactTracker::collect(btDispatcher& dispatcher) {
    touching_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold while only the bounding boxes overlap; without points nothing
        // touches.
        if (m->getNumContacts() == 0) continue;
        auto* body0 = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* body1 = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!body0 || !body1) continue;
        // Every point of a manifold lies on the same two child shapes.
        const btManifoldPoint& p = m->getContactPoint(0);
        // The index picks a child of a compound; for a body with a single shape colliderAt()
        // ignores it and returns that one collider.
        Collider* c0 = body0->colliderAt(p.m_index0);
        Collider* c1 = body1->colliderAt(p.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const bool aIsBody0 = c0->colliderId() < c1->colliderId();
        Touch t{0, i,       aIsBody0 ? body0 : body1, aIsBody0 ? body1 : body0, aIsBody0 ? c0 : c1, aIsBody0 ? c1 : c0,
                m, aIsBody0};
        t.pair = pairKey(t.a->colliderId(), t.b->colliderId());
        touching_.push_back(t);
    }
    // Sorting by pair puts duplicates side by side for the grouping below and leaves previous_ in
    // the order binary_search needs.
    std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) {
        return x.pair < y.pair || (x.pair == y.pair && x.order < y.order);
    });

    started_.clear();
    for (auto first = touching_.begin(); first != touching_.end();) {
        auto last = std::find_if(first, touching_.end(), [&](const Touch& t) { return t.pair != first->pair; });
        if (!std::binary_search(previous_.begin(), previous_.end(), first->pair)) start({first, last});
        first = last;
    }

    // Replaced only after the new pairs were looked up in the old keys. Duplicates are adjacent,
    // so checking the last key is enough to drop them.
    previous_.clear();
    for (const Touch& t : touching_)
        if (previous_.empty() || previous_.back() != t.pair) previous_.push_back(t.pair);
}

void ContactTracker::start(std::span<const Touch> pair) {
    // Bullet keeps one manifold per pair of child shapes; should a pair ever have more, their points
    // are pooled.
    const Touch* first = &pair.front();
    Started s;
    s.a = first->a;
    s.b = first->b;
    Collision& c = s.forA;
    c.object = &first->b->sceneObject();
    c.collider = first->b;
    c.rigidBody = first->bodyB->rigidBody();
    c.relativeVelocity = first->bodyA->impactVelocity() - first->bodyB->impactVelocity();
    for (const Touch& t : pair) {
        const btPersistentManifold& m = *t.manifold;
        // The count runs on across manifolds, so pooled points share the one limit of
        // kMaxContacts.
        for (int i = 0; i < m.getNumContacts() && c.contactCount < Collision::kMaxContacts; ++i) {
            const btManifoldPoint& p = m.getContactPoint(i);
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = toGlm(p.m_normalWorldOnB) * (t.aIsBody0 ? 1.0f : -1.0f);
            c.contacts[static_cast<std::size_t>(c.contactCount++)] = {
                toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f), normal, p.getDistance()};
        }
    }
    if (isLive(first->a) && isLive(first->b)) started_.push_back(s);
}

// Reads A through its handle, so A must still be live. Points and separations are the same from
// both sides; only the normals and the relative velocity change sign.
Collision ContactTracker::mirrored(const Collision& forA, const Handle<Collider>& a) {
    Collision c = forA;
    c.object = &a->sceneObject();
    c.collider = a;
    c.rigidBody = a->attachedRigidBody();
    c.relativeVelocity = -forA.relativeVelocity;
    for (int i = 0; i < c.contactCount; ++i)
        c.contacts[static_cast<std::size_t>(i)].normal *= -1.0f;
    return c;
}

// The loop walks started_ while callbacks run, so a callback must not lead back into collect() or
// dispatch(), which both change it.
void ContactTracker::dispatch() {
    // Callbacks may destroy, deactivate or disable anything; each delivery checks both sides again.
    for (const Started& s : started_) {
        if (!isLive(s.a.get()) || !isLive(s.b.get())) continue;
        deliverTo(s.a->sceneObject(), [&](Component& c) { c.onCollision(s.forA); });
        if (!isLive(s.a.get()) || !isLive(s.b.get())) continue;
        const Collision forB = mirrored(s.forA, s.a);
        deliverTo(s.b->sceneObject(), [&](Component& c) { c.onCollision(forB); });
    }
    started_.clear();
}

// Matches the id in either half of the key. Erasing keeps the remaining keys sorted, and reports
// already in started_ are left to the live checks in dispatch().
void ContactTracker::forget(const Collider& collider) {
    const uint64_t id = collider.colliderId();
    std::erase_if(previous_, [id](uint64_t pair) { return (pair >> 32) == id || (pair & 0xFFFFFFFFu) == id; });
}

} // namespace engine
