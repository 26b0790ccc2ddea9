/*
 * Holds the component's settings and carries them to the Bullet body while body_ points to one.
 * Enabling attaches to the scene, disabling or destruction detaches, and the checks of body_ keep
 * either from being done twice. A changed setting rebuilds the body, while velocities go straight
 * to Bullet; with no body both are only stored.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

// PhysicsBody keeps a plain pointer to this component, so one destroyed while still attached must
// detach here or that pointer would dangle.
RigidBody::~RigidBody() {
    if (body_) world().service<PhysicsWorld>().scene().detach(*this);
}

void RigidBody::onEnabled() {
    if (!body_) world().service<PhysicsWorld>().scene().attach(*this);
}

void RigidBody::onDisabled() {
    if (body_) world().service<PhysicsWorld>().scene().detach(*this);
}

void RigidBody::settingsChanged() {
    if (body_) body_->rebuild();
}

void RigidBody::setMass(float mass) {
    mass_ = mass;
    settingsChanged();
}

void RigidBody::setDrag(float drag) {
    drag_ = drag;
    settingsChanged();
}

void RigidBody::setAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    settingsChanged();
}

void RigidBody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    settingsChanged();
}

void RigidBody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    settingsChanged();
}

void RigidBody::setContinuousCollision(bool continuous) {
    continuous_ = continuous;
    settingsChanged();
}

// With a body, Bullet's value is the current one, since steps change it and velocity_ does not
// follow.
glm::vec3 RigidBody::velocity() const {
    return body_ ? toGlm(body_->bullet().getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(glm::vec3 velocity) {
    velocity_ = velocity;
    if (!body_) return;
    body_->bullet().setLinearVelocity(toBullet(velocity));
    // Zero does not wake the body, which sleep() relies on; a sleeping body given a real velocity
    // would otherwise not move.
    if (velocity != glm::vec3(0.0f)) body_->bullet().activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    return body_ ? toGlm(body_->bullet().getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(glm::vec3 angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (!body_) return;
    body_->bullet().setAngularVelocity(toBullet(angularVelocity));
    if (angularVelocity != glm::vec3(0.0f)) body_->bullet().activate(true);
}

glm::vec3 RigidBody::position() const {
    return sceneObject().position();
}

void RigidBody::setPosition(glm::vec3 position) {
    sceneObject().setPosition(position);
    // The object has to move first, because teleport takes the placement from it.
    if (body_) body_->teleport();
}

glm::quat RigidBody::rotation() const {
    return sceneObject().rotation();
}

void RigidBody::setRotation(glm::quat rotation) {
    sceneObject().setRotation(rotation);
    if (body_) body_->teleport();
}

void RigidBody::sleep() {
    setVelocity(glm::vec3(0.0f));
    setAngularVelocity(glm::vec3(0.0f));
    // Only a dynamic body is put to sleep; for the other kinds this call just clears the
    // velocities.
    if (body_ && body_->kind() == PhysicsBody::Kind::Dynamic) body_->bullet().setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
    if (body_) body_->bullet().activate(true);
}

bool RigidBody::isSleeping() const {
    return body_ && body_->kind() == PhysicsBody::Kind::Dynamic &&
           body_->bullet().getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine
