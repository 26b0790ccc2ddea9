/*
 * Samples the ball's path between physics steps and measures each sample against a list of
 * colliders. onStart gathers that list once, so bodies added later are not watched, and
 * onPhysicsStep then updates the nearest distance, the deepest share and the entry count for each
 * kind of body. What passes from step to step is the ball's last position, each body's last
 * placement and the kinds the ball was inside. The owner sets _ball before the first physics step.
 */
#include "headless/balance/BodyPassWatch.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/judging/Pole.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace headless {

namespace {

// Below the top face of the collider's shape, in its object frame: negative under it.
float heightAbove(const engine::ColliderShape& shape, glm::vec3 point) {
    // A box centred at y 0.5 with a half extent of 0.5 has its top at 1, so a point at y 0.8 reads
    // -0.2.
    const float top = shape.kind == engine::ColliderShape::Kind::Box ? shape.halfExtents.y : shape.halfHeight();
    return point.y - (shape.center.y + top);
}

std::string where(glm::vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

constexpr float kSampleSpacing = 0.02f; // metres along the ball's path between two steps
constexpr std::size_t kFaultsKept = 8;

} // namespace

const char* BodyPassWatch::bodyName(Body body) {
    switch (body) {
    case WallPlayer:
        return "a wall player";
    case Keeper:
        return "the keeper";
    case Post:
        return "the goal frame";
    case Ground:
        return "the ground";
    case BodyCount:
        break;
    }
    return "?";
}

void BodyPassWatch::onStart() {
    for (const auto& object : world().objects()) {
        if (!object) continue;
        // The checks run in order and the last match wins, so an object with a Pole counts as the
        // goal frame whatever its tag. BodyCount left in place means the object is not watched.
        Body body = BodyCount;
        if (object->compareTag("Wall")) body = WallPlayer;
        if (object->compareTag("Player")) body = Keeper;
        if (object->compareTag("Ground")) body = Ground;
        if (object->getComponent<game::Pole>()) body = Post;
        if (body == BodyCount) continue;
        for (const auto& component : object->components())
            if (auto* collider = dynamic_cast<engine::Collider*>(component.get()); collider && !collider->isTrigger())
                bodies_.push_back({collider, body, body == Ground});
    }
}

int BodyPassWatch::totalEntries() const {
    int total = 0;
    for (int entries : entries_)
        total += entries;
    return total;
}

void BodyPassWatch::restart() {
    hasPrevious_ = false;
    // With the flags cleared too, a ball set down inside a body counts as a new entry.
    inside_ = {};
}

void BodyPassWatch::onPhysicsStep() {
    // Restarting on each kinematic step keeps the first step of free flight from drawing a path
    // back to where the ball last flew.
    if (const auto* body = _ball->getComponent<engine::RigidBody>(); body && body->isKinematic()) {
        restart();
        return;
    }
    const glm::vec3 now = _ball->position();
    const bool fresh = !hasPrevious_; // nothing to say where anything stood a step ago
    const glm::vec3 from = hasPrevious_ ? previous_ : now;
    previous_ = now;
    hasPrevious_ = true;
    // At least one, so the division below holds for a ball at rest. A path of 0.45 m gives 1 + 22
    // = 23 intervals, each just under the spacing.
    const int samples = 1 + static_cast<int>(glm::length(now - from) / kSampleSpacing);
    std::array<bool, BodyCount> inside{};
    for (Watched& watched : bodies_) {
        const engine::Collider* collider = watched.collider.get();
        const bool watchedThen = watched.watchedThen && !fresh;
        // Cleared before the skip below, so a collider that was disabled for a while is not
        // compared with an outdated placement when it comes back.
        watched.watchedThen = false;
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const engine::SceneObject& object = collider->sceneObject();
        const engine::ColliderShape shape = collider->shape();
        const glm::vec3 at = object.position();
        const glm::quat turned = object.rotation();
        const bool moved = watchedThen && (at != watched.wasAt || turned != watched.wasTurned);
        const glm::vec3 wasAt = watched.wasAt;
        const glm::quat wasTurned = watched.wasTurned;
        watched = {watched.collider, watched.body, watched.below, true, at, turned};
        // A body that moved was where it stood a step ago while the ball flew this way; its new
        // place only meets the ball where the ball is now.
        const glm::quat toLocal = glm::inverse(turned);
        const glm::quat toLocalThen = glm::inverse(wasTurned);
        // For a moved body the points 0 to samples are tested against its old placement, and one
        // extra point, clamped to the ball's position now, against the new one. With 23 intervals
        // that extra point is i = 24.
        for (int i = 0; i <= samples + (moved ? 1 : 0); ++i) {
            const glm::vec3 p =
                from + (now - from) * (static_cast<float>(std::min(i, samples)) / static_cast<float>(samples));
            const glm::vec3 local = moved && i <= samples ? toLocalThen * (p - wasAt) : toLocal * (p - at);
            const float distance = watched.below ? heightAbove(shape, local) : shape.signedDistance(local);
            closest_[watched.body] = std::min(closest_[watched.body], distance);
            if (distance >= 0.0f) continue;
            if (!watched.below) {
                // Both distances are negative inside, so the share comes out positive: 0.05 m deep
                // in a body whose middle lies 0.2 m deep gives 0.25.
                const float middle = shape.signedDistance(shape.center);
                if (middle < 0.0f)
                    deepestShare_[watched.body] = std::max(deepestShare_[watched.body], distance / middle);
            }
            // Reports only the first body of a kind met in this step, and only when the ball was
            // outside that kind the step before.
            if (!inside_[watched.body] && !inside[watched.body]) {
                lastFault_ = "the ball's centre " + std::to_string(-distance).substr(0, 5) + " m " +
                             (watched.below ? "below " : "inside ") + object.name() + " at " + where(p);
                if (faults_.size() < kFaultsKept) faults_.push_back(lastFault_);
            }
            inside[watched.body] = true;
            break;
        }
    }
    // Entries are counted by kind, so going from one wall player straight into another, with no
    // step outside between them, adds no second entry.
    for (int b = 0; b < BodyCount; ++b)
        if (inside[b] && !inside_[b]) ++entries_[b];
    inside_ = inside;
}

} // namespace headless
