/*
 * Ties a collider component to the physics scene: enabling attaches it, disabling or destroying it
 * detaches it, and a non-null body_ is taken to mean it is attached. Changing its dimensions or
 * centre while attached rebuilds the body. shape() applies the object's scale to the subclass's
 * localShape(), and bounds() places that result in the world.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>

namespace engine {

namespace {
// Shared by the worlds on every thread; a world's colliders still number upward in the order
// they are made, which is all their contact order relies on.
std::atomic<uint32_t> lastColliderId{0};
} // namespace

Collider::Collider() : id_(++lastColliderId) {}

Collider::~Collider() {
    // Testing body_ first also avoids asking for the physics service, which would be created on
    // first use.
    if (body_) world().service<PhysicsWorld>().scene().detach(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (!body_) return;
    PhysicsScene& scene = world().service<PhysicsWorld>().scene();
    // trigger_ already holds the new value, so attaching again works from it.
    scene.detach(*this);
    scene.attach(*this);
}

void Collider::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
}

void Collider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (body_) body_->rebuild();
}

ColliderShape Collider::shape() const {
    ColliderShape s = localShape();
    const glm::vec3 signedScale = sceneObject().lossyScale();
    const glm::vec3 scale = glm::abs(signedScale);
    // The offset keeps the scale's sign, so a mirrored object mirrors its centre, while the sizes
    // below use the absolute scale.
    s.center = center_ * signedScale;
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        // The largest scale keeps it a sphere: radius 0.5 under scale (1, 2, 3) becomes 1.5.
        s.halfExtents = glm::vec3(s.radius() * std::max({scale.x, scale.y, scale.z}));
        break;
    case ColliderShape::Kind::Box:
        s.halfExtents *= scale;
        break;
    case ColliderShape::Kind::Capsule:
    case ColliderShape::Kind::Cylinder: {
        // The radius takes the larger of the two scales across the axis.
        const int along = axisIndex(s.axis);
        const int across1 = (along + 1) % 3;
        const int across2 = (along + 2) % 3;
        const float radius = s.radius() * std::max(scale[across1], scale[across2]);
        float halfHeight = s.halfHeight() * scale[along];
        // Uneven scaling can push the radius past the half height: radius 0.5 and half height 1
        // along Y under scale (4, 1, 1) give radius 2, so the half height rises to 2.
        if (s.kind == ColliderShape::Kind::Capsule) halfHeight = std::max(halfHeight, radius);
        s.halfExtents[along] = halfHeight;
        s.halfExtents[across1] = radius;
        s.halfExtents[across2] = radius;
        break;
    }
    }
    return s;
}

Bounds Collider::bounds() const {
    const ColliderShape s = shape();
    const glm::quat rotation = sceneObject().rotation();
    // s.center is already scaled, so only rotation and position remain to be applied.
    return {sceneObject().position() + rotation * s.center, s.worldExtents(rotation)};
}

RigidBody* Collider::attachedRigidBody() const {
    return body_ ? body_->rigidBody() : nullptr;
}

void Collider::onEnabled() {
    if (!body_) world().service<PhysicsWorld>().scene().attach(*this);
}

void Collider::onDisabled() {
    if (body_) world().service<PhysicsWorld>().scene().detach(*this);
}

} // namespace engine
