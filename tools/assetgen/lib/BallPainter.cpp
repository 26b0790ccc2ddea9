/*
 * Colours the ball by asking a truncated icosahedron which panel a direction hits, and unwraps
 * that into a texture by turning pixel positions into directions.
 */
#include "tools/assetgen/lib/BallPainter.hpp"

#include "tools/assetgen/lib/TruncatedIcosahedron.hpp"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float seamWidth = 0.035f; // in edge lengths of the panels

} // namespace

glm::vec3 BallPainter::surface(glm::vec3 direction) {
    // Built on the first call and reused afterwards.
    static const TruncatedIcosahedron solid;
    const TruncatedIcosahedron::Panel panel = solid.panelAt(direction);
    const glm::vec3 leather = panel.pentagon ? glm::vec3(0.07f) : glm::vec3(0.96f);
    const glm::vec3 seam = panel.pentagon ? glm::vec3(0.03f) : glm::vec3(0.45f);
    return panel.seamDistance < seamWidth ? seam : leather;
}

Image BallPainter::texture() {
    Image image(width, height);
    image.paint(
        [](glm::vec2 p) {
            // The left and right edges give -pi and +pi, the same direction, so the texture closes
            // without a step. Point (384, 128) gives longitude pi / 2 and latitude 0, which is +x.
            const float longitude = (p.x / width - 0.5f) * 2.0f * std::numbers::pi_v<float>;
            const float latitude = (0.5f - p.y / height) * std::numbers::pi_v<float>;
            const glm::vec3 d(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                              std::cos(latitude) * std::cos(longitude));
            return glm::vec4(surface(d), 1.0f);
        },
        3);
    return image;
}

} // namespace assetgen
