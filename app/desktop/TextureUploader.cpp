#include "app/desktop/TextureUploader.hpp"

#include "engine/render/Texture.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace app {

namespace {

// The next mipmap level down: each texel the mean of the 2 x 2 above it (an odd last row or column
// folds into the one before).
std::vector<std::uint8_t> halve(std::span<const std::uint8_t> rgba, int width, int height, int& halfWidth,
                                int& halfHeight) {
    halfWidth = std::max(1, width / 2);
    halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight) * 4);
    const auto at = [&](int x, int y, int c) {
        const auto i = (static_cast<std::size_t>(std::min(y, height - 1)) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(std::min(x, width - 1))) *
                           4 +
                       static_cast<std::size_t>(c);
        return static_cast<unsigned>(rgba[i]);
    };
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                half[(static_cast<std::size_t>(y) * static_cast<std::size_t>(halfWidth) + static_cast<std::size_t>(x)) *
                         4 +
                     static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

GLuint TextureUploader::upload(const engine::Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The engine keeps rows bottom first, as OpenGL reads them: no flip.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    // The smaller levels made here: a software driver builds its mipmaps with a shader it first has
    // to compile, a tenth of a second at start-up for each new texture shape.
    // Each level is made from the one above; the first from the texture's own pixels, not a copy.
    std::vector<std::uint8_t> level;
    std::span<const std::uint8_t> above = texture.pixels();
    int width = texture.width();
    int height = texture.height();
    for (GLint index = 1; width > 1 || height > 1; ++index) {
        int halfWidth = 0;
        int halfHeight = 0;
        level = halve(above, width, height, halfWidth, halfHeight);
        above = level;
        width = halfWidth;
        height = halfHeight;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    // One mipmap level per look-up, not a blend of two: a tenth off a software-rendered frame,
    // and the pitch's tiles show no seam between levels at these distances.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.tiles() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return name;
}

void TextureUploader::release(GLuint& name) {
    glDeleteTextures(1, &name);
    name = 0;
}

} // namespace app
