#pragma once

#include "engine/tween/Easing.hpp"

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace game::EasedBezier {

// The Bezier curve through `points` (first to last) at parameter t, by repeated linear blending in
// which every blend eases t with `ease`.
glm::vec3 at(engine::EaseFunction ease, std::span<const glm::vec3> points, float t);

// The curve at the `slices` + 2 parameters k / (slices + 1), both ends included, first point first.
std::vector<glm::vec3> sample(engine::EaseFunction ease, std::span<const glm::vec3> points, int slices);

} // namespace game::EasedBezier
