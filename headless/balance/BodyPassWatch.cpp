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

namespace scenes {

namespace {

// Signed distance from a point in the collider's object frame to its shape: negative inside.
float signedDistance(const engine::ColliderShape& shape, glm::vec3 point) {
    using Kind = engine::ColliderShape::Kind;
    const glm::vec3 q = point - shape.center;
    switch (shape.kind) {
    case Kind::Sphere:
        return glm::length(q) - shape.radius();
    case Kind::Box: {
        const glm::vec3 d = glm::abs(q) - shape.halfExtents;
        return glm::length(glm::max(d, glm::vec3(0.0f))) + std::min(std::max({d.x, d.y, d.z}), 0.0f);
    }
    case Kind::Capsule: {
        const int a = engine::axisIndex(shape.axis);
        const float reach = std::max(shape.halfHeight() - shape.radius(), 0.0f);
        glm::vec3 onAxis(0.0f);
        onAxis[a] = std::clamp(q[a], -reach, reach);
        return glm::length(q - onAxis) - shape.radius();
    }
    case Kind::Cylinder: {
        const int a = engine::axisIndex(shape.axis);
        glm::vec3 across = q;
        across[a] = 0.0f;
        const glm::vec2 d{glm::length(across) - shape.radius(), std::abs(q[a]) - shape.halfHeight()};
        return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
    }
    }
    return 1e9f;
}

// Below the top face of the collider's shape, in its object frame: negative under it.
float heightAbove(const engine::ColliderShape& shape, glm::vec3 point) {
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
    inside_ = {};
}

void BodyPassWatch::onPhysicsStep() {
    if (const auto* body = _ball->getComponent<engine::RigidBody>(); body && body->isKinematic()) {
        restart();
        return;
    }
    const glm::vec3 now = _ball->position();
    const glm::vec3 from = hasPrevious_ ? previous_ : now;
    previous_ = now;
    hasPrevious_ = true;
    const int samples = 1 + static_cast<int>(glm::length(now - from) / kSampleSpacing);
    std::array<bool, BodyCount> inside{};
    for (const Watched& watched : bodies_) {
        const engine::Collider* collider = watched.collider.get();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const engine::SceneObject& object = collider->sceneObject();
        const engine::ColliderShape shape = collider->shape();
        const glm::quat toLocal = glm::inverse(object.rotation());
        for (int i = 0; i <= samples; ++i) {
            const glm::vec3 p = from + (now - from) * (static_cast<float>(i) / static_cast<float>(samples));
            const glm::vec3 local = toLocal * (p - object.position());
            const float distance = watched.below ? heightAbove(shape, local) : signedDistance(shape, local);
            closest_[watched.body] = std::min(closest_[watched.body], distance);
            if (distance >= 0.0f) continue;
            if (!watched.below) {
                const float middle = signedDistance(shape, shape.center);
                if (middle < 0.0f)
                    deepestShare_[watched.body] = std::max(deepestShare_[watched.body], distance / middle);
            }
            if (!inside_[watched.body] && !inside[watched.body]) {
                lastFault_ = "the ball's centre " + std::to_string(-distance).substr(0, 5) + " m " +
                             (watched.below ? "below " : "inside ") + object.name() + " at " + where(p);
                if (faults_.size() < kFaultsKept) faults_.push_back(lastFault_);
            }
            inside[watched.body] = true;
            break;
        }
    }
    for (int b = 0; b < BodyCount; ++b)
        if (inside[b] && !inside_[b]) ++entries_[b];
    inside_ = inside;
}

} // namespace scenes
