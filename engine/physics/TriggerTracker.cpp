/*
 * Finds which solid bodies overlap trigger volumes and reports the pairs that did not overlap at
 * the previous collect. Candidates pass a bounding box test, then an exact shape test, and their
 * sorted keys are compared with the last call's. collect fills the list that dispatch delivers and
 * empties, so it must run first. A pair that parts for one collect and meets again is reported
 * anew.
 */
#include "engine/physics/TriggerTracker.hpp"

#include "engine/physics/CallbackDelivery.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kReserved = 32;

// Boxes that merely touch pass, so this can let through pairs that the exact test rejects, but not
// the reverse.
bool boxesOverlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    return minA.x() <= maxB.x() && minB.x() <= maxA.x() && minA.y() <= maxB.y() && minB.y() <= maxA.y() &&
           minA.z() <= maxB.z() && minB.z() <= maxA.z();
}

// GJK measures the gap between the shapes, and the penetration solver gives a negative distance
// once they sink into each other. Shapes at exactly zero distance do not count as overlapping.
bool shapesOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return result.m_hasResult && result.m_distance < 0.0f;
}

// Whether the shape lies wholly inside the box, judged by its bounding box in the box's own frame:
// a large volume holds most of what overlaps it this way, and needs no penetration search then.
bool insideBox(const btBoxShape& box, const btTransform& boxTransform, const btConvexShape& shape,
               const btTransform& transform) {
    btVector3 min, max;
    // In the box's frame its faces line up with the axes, so six comparisons are enough. False
    // proves nothing: the bounding box may stick out where the shape does not, and the exact test
    // then decides.
    shape.getAabb(boxTransform.inverseTimes(transform), min, max);
    const btVector3 half = box.getHalfExtentsWithMargin();
    return min.x() >= -half.x() && min.y() >= -half.y() && min.z() >= -half.z() && max.x() <= half.x() &&
           max.y() <= half.y() && max.z() <= half.z();
}

} // namespace

TriggerTracker::TriggerTracker() {
    overlapping_.reserve(kReserved);
    previous_.reserve(kReserved);
    entered_.reserve(kReserved);
}

void TriggerTracker::collect(const std::vector<std::unique_ptr<PhysicsBody>>& triggers,
                             const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    overlapping_.clear();
    for (const auto& trigger : triggers) {
        const bool triggerMoves = trigger->rigidBody() != nullptr;
        for (const auto& body : bodies) {
            if (&body->object() == &trigger->object()) continue;
            // Static bodies count only for a trigger whose object has a rigid body.
            if (!triggerMoves && body->kind() == PhysicsBody::Kind::Static) continue;
            if (!boxesOverlap(trigger->aabbMin(), trigger->aabbMax(), body->aabbMin(), body->aabbMax())) continue;
            test(*trigger, *body);
        }
    }
    // previous_ is filled in this order, and the binary search at the next collect needs it
    // sorted.
    std::sort(overlapping_.begin(), overlapping_.end(),
              [](const Overlap& a, const Overlap& b) { return a.pair < b.pair; });

    entered_.clear();
    // A pair passed over because one side is not live still goes into previous_, so it is not
    // reported later while the overlap lasts.
    for (const Overlap& o : overlapping_)
        if (!std::binary_search(previous_.begin(), previous_.end(), o.pair) && isLive(o.trigger) && isLive(o.other))
            entered_.push_back({o.trigger, o.other});
    previous_.clear();
    for (const Overlap& o : overlapping_)
        previous_.push_back(o.pair);
}

void TriggerTracker::test(const PhysicsBody& trigger, const PhysicsBody& body) {
    Collider* triggerCollider = trigger.colliders().front();
    const btConvexShape& triggerShape = trigger.childShape(0);
    const btTransform triggerTransform = trigger.childTransform(0);
    const auto* box =
        triggerShape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&triggerShape) : nullptr;
    for (int i = 0; i < body.childCount(); ++i) {
        const btConvexShape& shape = body.childShape(i);
        const btTransform transform = body.childTransform(i);
        // The test in collect used one box around the whole compound, so each child's own box is
        // tried before the costly search. A single shape needs no second try.
        if (body.childCount() > 1) {
            btVector3 min, max;
            shape.getAabb(transform, min, max);
            if (!boxesOverlap(trigger.aabbMin(), trigger.aabbMax(), min, max)) continue;
        }
        if (!(box && insideBox(*box, triggerTransform, shape, transform)) &&
            !shapesOverlap(triggerShape, triggerTransform, shape, transform))
            continue;
        Collider* other = body.colliderAt(i);
        // The trigger's id fills the high 32 bits and the other's the low ones: trigger 3 with
        // collider 7 gives 3 * 2^32 + 7 = 12884901895.
        overlapping_.push_back({(static_cast<uint64_t>(triggerCollider->colliderId()) << 32) | other->colliderId(),
                                triggerCollider, other});
    }
}

void TriggerTracker::dispatch() {
    for (const Entered& e : entered_) {
        if (!isLive(e.trigger.get()) || !isLive(e.other.get())) continue;
        deliverTo(e.trigger->sceneObject(), [&](Component& c) { c.onTriggerEnter(*e.other); });
        // The callbacks just run may have destroyed either collider, so both are checked again
        // before the other side is told.
        if (!isLive(e.trigger.get()) || !isLive(e.other.get())) continue;
        deliverTo(e.other->sceneObject(), [&](Component& c) { c.onTriggerEnter(*e.trigger); });
    }
    entered_.clear();
}

// The id may be in either half of a key. Erasing keeps the rest in order, so previous_ stays
// sorted, and a collider attached again inside a trigger counts as a new entry.
void TriggerTracker::forget(const Collider& collider) {
    const uint64_t id = collider.colliderId();
    std::erase_if(previous_, [id](uint64_t pair) { return (pair >> 32) == id || (pair & 0xFFFFFFFFu) == id; });
}

} // namespace engine
