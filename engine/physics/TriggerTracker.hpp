#pragma once

// Physics internals only.

#include "engine/core/Handle.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class PhysicsBody;

// Finds the colliders that started overlapping a trigger in a step, by an exact shape test at
// the placements after the step, and tells both objects. A pair counts only when one side has a
// rigid body, so static scenery overlapping a static volume stays quiet.
class TriggerTracker {
public:
    TriggerTracker();

    void collect(const std::vector<std::unique_ptr<PhysicsBody>>& triggers,
                 const std::vector<std::unique_ptr<PhysicsBody>>& bodies);
    void dispatch();
    void forget(const Collider& collider);

private:
    struct Overlap {
        uint64_t pair; // (trigger id, collider id)
        Collider* trigger;
        Collider* other;
    };
    struct Entered {
        Handle<Collider> trigger;
        Handle<Collider> other;
    };

    void test(const PhysicsBody& trigger, const PhysicsBody& body);

    std::vector<Overlap> overlapping_;
    std::vector<uint64_t> previous_; // sorted pairs overlapping after the last step
    std::vector<Entered> entered_;
};

} // namespace engine
