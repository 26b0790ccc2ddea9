/*
 * Evaluates a Bezier curve by blending neighbouring points until one is left, and samples it at
 * even parameter steps.
 */
#include "game/striker/EasedBezier.hpp"

#include <algorithm>

namespace game::EasedBezier {

namespace {

glm::vec3 blend(engine::EaseFunction ease, glm::vec3 a, glm::vec3 b, float t) {
    // The easing takes start, change, time and duration; with a duration of 1, t is the fraction
    // of the way.
    return {ease(a.x, b.x - a.x, t, 1.0f), ease(a.y, b.y - a.y, t, 1.0f), ease(a.z, b.z - a.z, t, 1.0f)};
}

} // namespace

glm::vec3 at(engine::EaseFunction ease, std::span<const glm::vec3> points, float t) {
    if (points.empty()) return glm::vec3(0.0f);
    std::vector<glm::vec3> level(points.begin(), points.end());
    // Three points take two blends, then one. Working upward in place is possible because level[i
    // + 1] is still unblended when level[i] needs it.
    for (std::size_t n = level.size() - 1; n > 0; --n)
        for (std::size_t i = 0; i < n; ++i)
            level[i] = blend(ease, level[i], level[i + 1], t);
    return level.front();
}

std::vector<glm::vec3> sample(engine::EaseFunction ease, std::span<const glm::vec3> points, int slices) {
    // 10 slices give 11 steps and 12 samples; a negative count is treated as 0, leaving just the
    // two ends.
    const int steps = std::max(slices, 0) + 1;
    std::vector<glm::vec3> samples;
    samples.reserve(static_cast<std::size_t>(steps) + 1);
    for (int k = 0; k <= steps; ++k)
        samples.push_back(at(ease, points, static_cast<float>(k) / static_cast<float>(steps)));
    return samples;
}

} // namespace game::EasedBezier
