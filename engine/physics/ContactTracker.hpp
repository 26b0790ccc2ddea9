#pragma once

// Physics internals only.

#include "engine/core/Handle.hpp"
#include "engine/physics/Collision.hpp"

#include <cstdint>
#include <span>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
class PhysicsBody;

// Finds the collider pairs that started touching in a step by comparing Bullet's contact
// manifolds with those of the step before, then tells both objects. Contacts are collected before
// any callback runs, and each callback sees only colliders that are still live.
class ContactTracker {
public:
    ContactTracker();

    void collect(btDispatcher& dispatcher);
    void dispatch();
    // The collider left the simulation: touching it again later is a new contact.
    void forget(const Collider& collider);

private:
    struct Touch {
        uint64_t pair;
        int order; // manifold index, for a stable merge of duplicates
        PhysicsBody* bodyA;
        PhysicsBody* bodyB;
        Collider* a; // the lower id
        Collider* b;
        const btPersistentManifold* manifold;
        bool aIsBody0;
    };
    struct Started {
        Handle<Collider> a;
        Handle<Collider> b;
        Collision forA; // as A sees it; B's view is mirrored at delivery
    };

    void start(std::span<const Touch> pair);
    static Collision mirrored(const Collision& forA, const Handle<Collider>& a);

    std::vector<Touch> touching_;
    std::vector<uint64_t> previous_; // sorted pairs touching after the last step
    std::vector<Started> started_;
};

} // namespace engine
