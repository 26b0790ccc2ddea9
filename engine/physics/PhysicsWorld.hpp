#pragma once

#include "engine/core/Ray.hpp"
#include "engine/core/WorldService.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsScene;
class World;

enum class TriggerHits { Ignore, Hit };

// The world's rigid-body simulation. Each physics step, before the components' onPhysicsStep,
// it takes the placements of kinematic bodies that moved, first carrying a body with continuous
// collision out of any whose new place came down over its centre; after them it takes the
// placements of other moved objects, advances the simulation by exactly one step, writes dynamic
// bodies back to their objects, then calls onCollision for every pair of colliders that started
// touching and onTriggerEnter for every new overlap with a trigger, on both objects.
class PhysicsWorld final : public WorldService {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    void beforePhysicsStep() override;
    void physicsStep(float step) override;

    // The nearest collider on the ray within maxDistance, among the layers in layerMask.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, uint32_t layerMask = kDefaultRaycastLayers,
                                      TriggerHits triggers = TriggerHits::Ignore) const;

    // Solid bodies and trigger volumes made from the scene's colliders, and the objects Bullet holds.
    std::size_t bodyCount() const;
    std::size_t bulletObjectCount() const;

    // The Bullet world underneath, for the benchmarks that measure beside it; game code never needs it.
    const btDiscreteDynamicsWorld& bullet() const;

private:
    friend class Collider;
    friend class RigidBody;

    PhysicsScene& scene() { return *scene_; }

    std::unique_ptr<PhysicsScene> scene_;
};

} // namespace engine
