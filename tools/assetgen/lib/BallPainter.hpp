#pragma once

#include "tools/assetgen/lib/Image.hpp"

#include <glm/vec3.hpp>

namespace assetgen {

// The classic black-and-white football.
class BallPainter {
public:
    static constexpr int width = 512;
    static constexpr int height = 256;

    // Panel colour (seams included) of the ball's surface along `direction` from its centre.
    static glm::vec3 surface(glm::vec3 direction);
    // The surface unwrapped as longitude across and latitude down (equirectangular), y up, the
    // texture's centre column facing +z.
    static Image texture();
};

} // namespace assetgen
