#include "tools/assetgen/lib/GoalIconPainter.hpp"

#include "tools/assetgen/lib/BallPainter.hpp"
#include "tools/assetgen/lib/Shapes.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

constexpr glm::vec2 centre(GoalIconPainter::size / 2.0f);
const glm::vec4 clear(0.0f);

// The badge is drawn on a 244 px design and shrunk to this share of it about the centre.
constexpr float kScale = 88.0f / 122.0f;

// The badge's dark edge, rim and field, as radii from its centre in the design.
constexpr float kEdge = 127.0f;
constexpr float kOuter = 122.0f;
constexpr float kRimInner = 106.0f;

// The goal frame inside the badge: posts, crossbar and goal line, in design pixels from the top
// left.
constexpr float kPostLeft = 62.0f;
constexpr float kPostRight = 194.0f;
constexpr float kBar = 84.0f;
constexpr float kLine = 176.0f;
constexpr float kFrameWidth = 11.0f;
constexpr float kNetCell = 16.0f;

struct Colours {
    glm::vec3 rim;
    glm::vec3 field;
    glm::vec3 frame;
};

glm::vec4 ring(glm::vec2 p, float inner, float outer, glm::vec3 colour) {
    const float r = glm::distance(p, centre);
    return r >= inner && r <= outer ? glm::vec4(colour, 1.0f) : clear;
}

glm::vec4 field(glm::vec2 p, glm::vec3 colour) {
    return glm::distance(p, centre) < kRimInner ? glm::vec4(colour, 0.92f) : clear;
}

glm::vec4 goalFrame(glm::vec2 p, glm::vec3 colour) {
    const glm::vec2 topLeft(kPostLeft, kBar);
    const glm::vec2 topRight(kPostRight, kBar);
    const float posts = std::min({shapes::segmentDistance(p, topLeft, {kPostLeft, kLine}),
                                  shapes::segmentDistance(p, topRight, {kPostRight, kLine}),
                                  shapes::segmentDistance(p, topLeft, topRight)});
    if (posts <= kFrameWidth / 2.0f) return glm::vec4(colour, 1.0f);
    const float line = shapes::segmentDistance(p, {kPostLeft - 24.0f, kLine}, {kPostRight + 24.0f, kLine});
    if (line <= 2.5f) return glm::vec4(colour, 0.9f);
    // The net: a square mesh between the posts, fainter than the frame.
    if (p.x > kPostLeft && p.x < kPostRight && p.y > kBar && p.y < kLine) {
        const float dx = std::abs(std::fmod(p.x - kPostLeft, kNetCell) - kNetCell / 2.0f);
        const float dy = std::abs(std::fmod(p.y - kBar, kNetCell) - kNetCell / 2.0f);
        if (std::max(dx, dy) >= kNetCell / 2.0f - 1.2f) return glm::vec4(colour, 0.55f);
    }
    return clear;
}

// A football seen face on.
glm::vec4 ball(glm::vec2 p, glm::vec2 at, float radius) {
    const glm::vec2 q = (p - at) / radius;
    const float r2 = glm::dot(q, q);
    if (r2 > 1.0f) return clear;
    const glm::vec3 normal(q.x, -q.y, std::sqrt(1.0f - r2));
    const float light = 0.55f + 0.45f * std::max(0.0f, glm::dot(normal, glm::normalize(glm::vec3(-0.4f, 0.6f, 0.7f))));
    return {BallPainter::surface(normal) * light, 1.0f};
}

// A point of the picture in the design's pixels.
glm::vec2 design(glm::vec2 p) {
    return centre + (p - centre) / kScale;
}

void paintDesign(Image& image, const std::function<glm::vec4(glm::vec2)>& shader) {
    image.paint([&](glm::vec2 p) { return shader(design(p)); });
}

Image badge(const Colours& colours) {
    Image image(GoalIconPainter::size, GoalIconPainter::size);
    paintDesign(image, [](glm::vec2 p) { return ring(p, kOuter, kEdge, shapes::hex(0x202020)); });
    paintDesign(image, [&](glm::vec2 p) { return field(p, colours.field); });
    paintDesign(image, [&](glm::vec2 p) { return ring(p, kRimInner, kOuter, colours.rim); });
    paintDesign(image, [&](glm::vec2 p) { return goalFrame(p, colours.frame); });
    return image;
}

} // namespace

Image GoalIconPainter::normalCentre() {
    Image image = badge({shapes::hex(0xffffff), shapes::hex(0x1fa83a), shapes::hex(0xffffff)});
    // In the net, low beside the right post.
    paintDesign(image, [](glm::vec2 p) { return ball(p, {160.0f, 150.0f}, 20.0f); });
    return image;
}

Image GoalIconPainter::criticalCentre() {
    Image image = badge({shapes::hex(0xffc21a), shapes::hex(0xd8300c), shapes::hex(0xffe27a)});
    // In the middle of the net, inside a golden star.
    const glm::vec2 middle(128.0f, 130.0f);
    const auto star = shapes::star(middle, 40.0f, 17.0f, 5);
    paintDesign(image, [&](glm::vec2 p) {
        return shapes::insidePolygon(p, star) ? glm::vec4(shapes::hex(0xffc21a), 1.0f) : clear;
    });
    paintDesign(image, [&](glm::vec2 p) { return ball(p, middle, 15.0f); });
    return image;
}

} // namespace assetgen
