/*
 * Stateless helpers that test points against outlines, measure distances, build star outlines and
 * unpack colours.
 */
#include "tools/assetgen/lib/Shapes.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::shapes {

bool insidePolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    bool inside = false;
    // j trails i by one and starts at the last vertex, which closes the outline. An empty polygon
    // skips the loop and counts as outside.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[j];
        // Only edges with ends on different sides of p.y get as far as the division, so b.y - a.y
        // is never zero there.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping holds the nearest point between a and b, so beyond an end the distance is to that
    // end.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

std::vector<glm::vec2> star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = rotation + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        // Negating the cosine makes angle 0 point towards smaller y, which is up in an image. Five
        // points give ten vertices, 36 degrees apart.
        outline.push_back(centre + radius * glm::vec2(std::sin(angle), -std::cos(angle)));
    }
    return outline;
}

glm::vec3 hex(unsigned rgb) {
    return glm::vec3(static_cast<float>((rgb >> 16) & 0xffu), static_cast<float>((rgb >> 8) & 0xffu),
                     static_cast<float>(rgb & 0xffu)) /
           255.0f;
}

} // namespace assetgen::shapes
