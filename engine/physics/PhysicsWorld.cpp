/*
 * Passes calls on to the PhysicsScene it owns, converting vectors between glm and Bullet types at
 * this boundary. Gravity is not stored here: the getter reads back what the Bullet world holds.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsScene.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld(World&) : scene_(std::make_unique<PhysicsScene>()) {}

// Defined here because unique_ptr needs the complete PhysicsScene to delete it, and the header
// only forward-declares that class.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return toGlm(scene_->dynamics().getGravity());
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    scene_->dynamics().setGravity(toBullet(gravity));
}

void PhysicsWorld::beforePhysicsStep() {
    scene_->takeKinematicPlacements();
}

void PhysicsWorld::physicsStep(float step) {
    scene_->step(step);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                TriggerHits triggers) const {
    return scene_->raycast(ray, maxDistance, layerMask, triggers);
}

std::size_t PhysicsWorld::bodyCount() const {
    return scene_->bodyCount();
}

std::size_t PhysicsWorld::bulletObjectCount() const {
    return static_cast<std::size_t>(scene_->dynamics().getNumCollisionObjects());
}

const btDiscreteDynamicsWorld& PhysicsWorld::bullet() const {
    return scene_->dynamics();
}

} // namespace engine
