/*
 * Paints a number as white digits with a dark outline by sampling the alpha of a rendered text
 * image. For each output pixel, the strongest ink within a small disc gives the opacity, and the
 * ink at the pixel itself decides how white it is.
 */
#include "tools/assetgen/lib/NumberPainter.hpp"

#include "tools/assetgen/lib/FontRasterizer.hpp"

#include <glm/vec3.hpp>

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

// Digits of at most 104 by 96 grow by 5 on each side to 114 by 106, which still fits the 128
// square.
constexpr float inkHeight = 96.0f;
constexpr float maxWidth = 104.0f;
constexpr int outline = 5;
const glm::vec3 outlineColour(0.06f, 0.07f, 0.12f);

} // namespace

Image NumberPainter::paint(const FontRasterizer& font, int number) {
    const Image digits = font.render(std::to_string(number), inkHeight, maxWidth);
    const int ox = (size - digits.width()) / 2;
    const int oy = (size - digits.height()) / 2;
    auto ink = [&](int x, int y) {
        const int dx = x - ox, dy = y - oy;
        // The disc reaches past the digit image, so anything outside it reads as clear.
        return dx < 0 || dy < 0 || dx >= digits.width() || dy >= digits.height() ? 0.0f : digits.at(dx, dy).a;
    };
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The outline is the ink grown by a disc; the white ink lies over it.
            float grown = 0.0f;
            for (int dy = -outline; dy <= outline; ++dy) {
                for (int dx = -outline; dx <= outline; ++dx) {
                    if (dx * dx + dy * dy <= outline * outline) grown = std::max(grown, ink(x + dx, y + dy));
                }
            }
            const float fill = ink(x, y);
            // The disc includes its own centre, so fill never exceeds grown and the ratio stays
            // within 0..1; the test avoids 0 / 0 on clear pixels.
            const glm::vec3 colour =
                outlineColour + (glm::vec3(1.0f) - outlineColour) * (grown > 0.0f ? fill / grown : 0.0f);
            image.set(x, y, glm::vec4(colour, grown));
        }
    }
    return image;
}

} // namespace assetgen
