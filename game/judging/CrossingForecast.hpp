#pragma once

#include <glm/vec3.hpp>
#include <optional>

namespace game {

// Where a flying ball will cross the goal plane, flown forward step by step as the physics flies
// it: gravity, the body's drag and, while the kick is live, its forward speed held along the aim
// axis. A straight line from the ball misses by the drop and by the bend still to come; this does
// not, so a marker placed here is honest from the launch on.
struct CrossingForecast {
    glm::vec3 planePoint{0.0f};
    glm::vec3 planeNormal{0.0f, 0.0f, 1.0f}; // the side the ball comes from is behind it
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.0f; // velocity decays as exp(-drag * t)
    float step = 0.008f;
    float lowest = 0.0f; // the ball's centre rolls along this height at the lowest
    // The forward speed the kick holds along this horizontal axis; none while the axis is zero.
    glm::vec3 heldAxis{0.0f};
    float heldSpeed = 0.0f;
    float horizon = 6.0f; // seconds looked ahead at most

    // Nothing for a ball on or past the plane, one that will not reach it within the horizon, or
    // an input that is not finite.
    std::optional<glm::vec3> crossing(glm::vec3 position, glm::vec3 velocity) const;
};

} // namespace game
