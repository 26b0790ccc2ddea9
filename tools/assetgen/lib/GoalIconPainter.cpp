#include "tools/assetgen/lib/GoalIconPainter.hpp"

#include "tools/assetgen/lib/BallPainter.hpp"
#include "tools/assetgen/lib/Shapes.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr glm::vec2 centre(GoalIconPainter::size / 2.0f);
const glm::vec4 clear(0.0f);

glm::vec4 disc(glm::vec2 p, glm::vec2 at, float radius, glm::vec3 colour) {
    return glm::distance(p, at) <= radius ? glm::vec4(colour, 1.0f) : clear;
}

// A lit football seen face on, turned a little so it does not look flat.
glm::vec4 shadedBall(glm::vec2 p, glm::vec2 at, float radius) {
    const glm::vec2 q = (p - at) / radius;
    const float r2 = glm::dot(q, q);
    if (r2 > 1.0f) return clear;
    const glm::vec3 normal(q.x, -q.y, std::sqrt(1.0f - r2));
    static const glm::quat turn = glm::angleAxis(0.35f, glm::normalize(glm::vec3(1.0f, 0.6f, 0.0f)));
    const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.8f));
    const float diffuse = std::max(0.0f, glm::dot(normal, light));
    const float specular = std::pow(std::max(0.0f, glm::dot(glm::reflect(-light, normal), glm::vec3(0, 0, 1))), 24.0f);
    const glm::vec3 colour =
        BallPainter::surface(turn * normal) * (0.3f + 0.7f * diffuse) + glm::vec3(0.35f * specular);
    return {glm::min(colour, glm::vec3(1.0f)), 1.0f};
}

glm::vec4 checkMark(glm::vec2 p, glm::vec2 at, float scale, float width, glm::vec3 colour) {
    const glm::vec2 a = at + scale * glm::vec2(-0.45f, 0.0f);
    const glm::vec2 b = at + scale * glm::vec2(-0.12f, 0.32f);
    const glm::vec2 c = at + scale * glm::vec2(0.5f, -0.38f);
    const float d = std::min(shapes::segmentDistance(p, a, b), shapes::segmentDistance(p, b, c));
    return d <= width / 2.0f ? glm::vec4(colour, 1.0f) : clear;
}

} // namespace

Image GoalIconPainter::normalCentre() {
    Image image(size, size);
    image.paint([](glm::vec2 p) { return disc(p, centre, 112.0f, glm::vec3(0.1f)); });
    image.paint([](glm::vec2 p) { return shadedBall(p, centre, 108.0f); });
    // The check badge sits on the ball's lower right.
    const glm::vec2 badge(186.0f, 186.0f);
    image.paint([&](glm::vec2 p) { return disc(p, badge, 56.0f, glm::vec3(1.0f)); });
    image.paint([&](glm::vec2 p) { return disc(p, badge, 50.0f, shapes::hex(0x1fa83a)); });
    image.paint(
        [&](glm::vec2 p) { return checkMark(p, badge + glm::vec2(0.0f, 4.0f), 62.0f, 14.0f, glm::vec3(1.0f)); });
    return image;
}

Image GoalIconPainter::criticalCentre() {
    Image image(size, size);
    // Flames: a ring of wavering tongues, red at the tips and yellow at the heart.
    image.paint([](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float angle = std::atan2(d.x, -d.y);
        const float reach = 88.0f + 28.0f * std::pow(0.5f + 0.5f * std::cos(12.0f * angle), 2.0f) +
                            6.0f * std::sin(5.0f * angle + 1.0f);
        const float r = glm::length(d) / reach;
        if (r > 1.0f) return clear;
        const glm::vec3 heart = shapes::hex(0xffd23a);
        const glm::vec3 tip = shapes::hex(0xe8260c);
        return glm::vec4(glm::mix(heart, tip, std::clamp((r - 0.45f) / 0.55f, 0.0f, 1.0f)), 1.0f);
    });
    const auto outline = shapes::star(centre + glm::vec2(0.0f, 4.0f), 96.0f, 42.0f, 5);
    const auto body = shapes::star(centre + glm::vec2(0.0f, 4.0f), 86.0f, 37.0f, 5);
    const auto shine = shapes::star(centre + glm::vec2(-6.0f, -2.0f), 52.0f, 22.0f, 5);
    image.paint([&](glm::vec2 p) {
        return shapes::insidePolygon(p, outline) ? glm::vec4(shapes::hex(0x7a3a00), 1.0f) : clear;
    });
    image.paint(
        [&](glm::vec2 p) { return shapes::insidePolygon(p, body) ? glm::vec4(shapes::hex(0xf5b700), 1.0f) : clear; });
    image.paint(
        [&](glm::vec2 p) { return shapes::insidePolygon(p, shine) ? glm::vec4(shapes::hex(0xffe680), 0.8f) : clear; });
    return image;
}

} // namespace assetgen
