#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class TrailRenderer;
class World;

// Where the app draws what the physics steps move. Game time advances in whole steps, so at a
// time scale of 0.1 a flying ball moves only every sixth frame; drawn between its placements
// before and after the last step, at the share of a step the clock has run past it, it moves
// every frame, one step behind the simulation. An object moved since the last step by anything
// else (animation, a tween, a reset) is drawn where it is. Watches the objects of renderers and
// trails from the first step after it is created; headless runs never create it.
class InterpolatedPlacements : public WorldService {
public:
    explicit InterpolatedPlacements(World& world) : world_(world) {}

    // After the physics world has written its bodies back.
    int order() const override { return 5; }
    void beforePhysicsStep() override;
    void physicsStep(float step) override;

    glm::mat4 localToWorld(const SceneObject& object) const;
    glm::vec3 position(const SceneObject& object) const;
    // A trail as drawn: its samples behind its object's drawn place, then that place, oldest
    // first, without repeats.
    std::vector<glm::vec3> trailPoints(const TrailRenderer& trail) const;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        static Pose of(const SceneObject& object);
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    struct Watched {
        Handle<SceneObject> object;
        Pose before;
        Pose after;
        uint64_t step = 0;
    };

    void watch(SceneObject& object);
    // The placement to draw, when the object moved in the last step and not since.
    bool interpolated(const SceneObject& object, Pose& drawn) const;
    float shareOfStep() const;

    World& world_;
    std::unordered_map<const SceneObject*, Watched> watched_;
    uint64_t step_ = 0;
};

} // namespace engine
