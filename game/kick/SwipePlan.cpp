#include "game/kick/SwipePlan.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "game/kick/KickModel.hpp"
#include "game/kick/Shoot.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The sideways slope the launch takes from what a ray through `pixel` hits; NaN for a miss.
float slopeThrough(const Shoot& shoot, glm::vec2 pixel) {
    const auto hit = shoot.world().service<engine::PhysicsWorld>().raycast(
        shoot.mainCamera()->screenPointToRay({pixel, 0.0f}), 100.0f);
    if (!hit) return std::nanf("");
    glm::vec3 ground = hit->point;
    ground.y = 0.0f;
    return KickModel::slopeToward(shoot.ballObject()->inverseTransformPoint(ground));
}

} // namespace

SwipePlan SwipePlan::toward(const Shoot& shoot, glm::vec2 goalPoint) {
    engine::World& world = shoot.world();
    const engine::SceneObject& aim = *shoot.ballObject()->parent();
    const engine::RigidBody& body = *shoot.ballBody();
    const KickModel::Flight flight{body.position(), aim.right(), aim.forward(), shoot._zVelocity,
                                   std::max(body.drag(), 1e-4f)};

    const float slope = flight.slopeCrossingAt(goalPoint.x);
    const float t = flight.crossing(slope);
    const float g = -world.service<engine::PhysicsWorld>().gravity().y;
    const float rise = flight.riseReaching(goalPoint.y - flight.start.y, t, g, world.time().fixedDeltaTime());

    // Aim above the goal at the back of the net, then slide the pixel until the ray agrees.
    const glm::vec3 far = flight.at(slope, t * 1.15f);
    const glm::vec3 guess = shoot.mainCamera()->worldToScreenPoint({far.x, 1.5f, far.z});
    const auto error = [&](float x) {
        const float s = slopeThrough(shoot, {x, guess.y});
        return std::isnan(s) ? -1.0f : s - slope;
    };
    const float x = KickModel::solveRising(error, guess.x - 600.0f, guess.x + 600.0f);
    const glm::vec2 release{x, guess.y};
    return {release - glm::vec2(0.0f, rise / shoot.factorUp), release};
}

} // namespace game
