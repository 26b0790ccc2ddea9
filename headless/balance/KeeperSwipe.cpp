#include "headless/balance/KeeperSwipe.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "game/kick/Shoot.hpp"

#include <cmath>
#include <functional>

namespace scenes {

namespace {

// The root of a rising function between two bounds that bracket it.
float solve(const std::function<float(float)>& f, float low, float high) {
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (low + high);
        (f(mid) < 0.0f ? low : high) = mid;
    }
    return 0.5f * (low + high);
}

// The flight the kick gives a ball: forward speed held along the aim axis, the sideways speed
// decaying with the ball's drag.
struct Flight {
    glm::vec3 start;
    glm::vec3 right;
    glm::vec3 forward;
    float speed;
    float drag;

    float sideways(float slope, float t) const { return speed * slope * (1.0f - std::exp(-drag * t)) / drag; }
    glm::vec3 at(float slope, float t) const { return start + right * sideways(slope, t) + forward * (speed * t); }
    // When the ball reaches the goal line.
    float crossing(float slope) const {
        return solve([&](float t) { return at(slope, t).z; }, 0.0f, 10.0f);
    }
};

// The sideways slope the launch takes from what a ray through `pixel` hits; NaN for a miss.
float slopeThrough(engine::World& world, const game::Shoot& shoot, glm::vec2 pixel) {
    const auto hit =
        world.service<engine::PhysicsWorld>().raycast(shoot.mainCamera()->screenPointToRay({pixel, 0.0f}), 100.0f);
    if (!hit) return std::nanf("");
    glm::vec3 ground = hit->point;
    ground.y = 0.0f;
    const glm::vec3 local = engine::normalizedOrZero(shoot.ballObject()->inverseTransformPoint(ground));
    return local.x / local.z;
}

} // namespace

KeeperSwipe KeeperSwipe::toward(engine::World& world, glm::vec2 goalPoint) {
    const game::Shoot& shoot = *game::Shoot::share;
    const engine::SceneObject& aim = *shoot.ballObject()->parent();
    const engine::RigidBody& body = *shoot.ballBody();
    const Flight flight{body.position(), aim.right(), aim.forward(), shoot._zVelocity, std::max(body.drag(), 1e-4f)};

    const float slope = solve([&](float s) { return flight.at(s, flight.crossing(s)).x - goalPoint.x; }, -3.0f, 3.0f);
    const float t = flight.crossing(slope);
    const float g = -world.service<engine::PhysicsWorld>().gravity().y;
    const float c = flight.drag;
    // Bullet's semi-implicit steps leave the ball g t dt / 2 under the exact curve.
    const float height = goalPoint.y - flight.start.y + 0.5f * g * t * world.time().fixedDeltaTime();
    const float rise = (c * height + g * t) / (1.0f - std::exp(-c * t)) - g / c;

    // Aim above the goal at the back of the net, then slide the pixel until the ray agrees.
    const glm::vec3 far = flight.at(slope, t * 1.15f);
    const glm::vec3 guess = shoot.mainCamera()->worldToScreenPoint({far.x, 1.5f, far.z});
    const auto error = [&](float x) {
        const float s = slopeThrough(world, shoot, {x, guess.y});
        return std::isnan(s) ? -1.0f : s - slope;
    };
    const float x = solve(error, guess.x - 600.0f, guess.x + 600.0f);
    const glm::vec2 release{x, guess.y};
    return {release - glm::vec2(0.0f, rise / shoot.factorUp), release};
}

} // namespace scenes
