#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

// Plane geometry for the texture painters' shaders.
namespace assetgen::shapes {

// Even-odd rule, so a self-crossing outline still fills sensibly.
bool insidePolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon);
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
// A star outline: `points` tips at `outer` radius alternating with notches at `inner`, the first
// tip at `rotation` radians from straight up.
std::vector<glm::vec2> star(glm::vec2 centre, float outer, float inner, int points, float rotation = 0.0f);
// sRGB colour from 0xRRGGBB.
glm::vec3 hex(unsigned rgb);

} // namespace assetgen::shapes
