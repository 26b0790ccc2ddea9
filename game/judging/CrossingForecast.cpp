/*
 * Flies a copy of the ball in fixed steps until its signed distance to the plane stops being
 * negative, then interpolates within that last step.
 */
#include "game/judging/CrossingForecast.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

std::optional<glm::vec3> CrossingForecast::crossing(glm::vec3 position, glm::vec3 velocity) const {
    // The negated test on step also refuses NaN.
    if (!finite(position) || !finite(velocity) || !finite(gravity) || !(step > 0.0f) || !std::isfinite(drag) ||
        !std::isfinite(heldSpeed) || !std::isfinite(horizon))
        return std::nullopt;
    const float side = glm::dot(position - planePoint, planeNormal);
    if (side >= 0.0f) return std::nullopt;
    const bool held = glm::dot(heldAxis, heldAxis) > 0.0f;
    const float keep = std::exp(-drag * step);
    // The look-ahead is capped at 60 seconds; the default 6 at a step of 0.008 gives about 750
    // steps.
    const int steps = static_cast<int>(std::fmin(horizon, 60.0f) / step);
    glm::vec3 p = position;
    glm::vec3 v = velocity;
    float before = side;
    for (int i = 0; i < steps; ++i) {
        // As the physics steps: gravity into the velocity, then the drag, then the move.
        v = (v + gravity * step) * keep;
        // Only the part along the axis is replaced, which needs a unit-length axis.
        if (held) v += heldAxis * (heldSpeed - glm::dot(v, heldAxis));
        glm::vec3 next = p + v * step;
        if (next.y < lowest) {
            next.y = lowest;
            if (v.y < 0.0f) v.y = 0.0f;
        }
        const float after = glm::dot(next - planePoint, planeNormal);
        if (after >= 0.0f) {
            // Distances of -0.3 before and 0.1 after give t = 0.75.
            const float t = before / (before - after);
            return p + (next - p) * t;
        }
        p = next;
        before = after;
    }
    return std::nullopt;
}

} // namespace game
