/*
 * Loads a font file into memory and draws a line of text as a white, cropped image using
 * stb_truetype. The text is laid out twice: once at a reference scale to measure its ink, then at
 * the final scale to place the glyphs. Each layout is reduced to the box around its ink, which
 * first sets the scales and then sizes and offsets the picture.
 */
#include "tools/assetgen/lib/FontRasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace assetgen {

std::optional<FontRasterizer> FontRasterizer::load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    FontRasterizer font;
    font.data_.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (font.data_.empty()) return std::nullopt;
    const int offset = stbtt_GetFontOffsetForIndex(font.data_.data(), 0);
    if (offset < 0 || stbtt_InitFont(&font.info_, font.data_.data(), offset) == 0) return std::nullopt;
    return font;
}

std::vector<FontRasterizer::Placement> FontRasterizer::layout(std::string_view text, float scaleX, float scaleY) const {
    std::vector<Placement> glyphs;
    float pen = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Going through unsigned char keeps bytes above 127 from turning negative. Each byte
        // counts as one code point, so multi-byte UTF-8 characters are not decoded.
        const int c = static_cast<unsigned char>(text[i]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&info_, c, scaleX, scaleY, &x0, &y0, &x1, &y1);
        // The pen itself stays fractional so that rounding does not add up: advances of 10.4 place
        // glyphs at 0, 10 and 21, not 0, 10 and 20.
        const int at = static_cast<int>(std::lround(pen));
        glyphs.push_back({c, at + x0, y0, at + x1, y1});
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, c, &advance, &bearing);
        pen += static_cast<float>(advance) * scaleX;
        if (i + 1 < text.size()) {
            pen += scaleX * static_cast<float>(
                                stbtt_GetCodepointKernAdvance(&info_, c, static_cast<unsigned char>(text[i + 1])));
        }
    }
    return glyphs;
}

FontRasterizer::Placement FontRasterizer::bounds(const std::vector<Placement>& glyphs) {
    // Starts inside out so that the first glyph with ink replaces all four sides.
    Placement box{0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::min()};
    for (const Placement& g : glyphs) {
        if (g.right <= g.left) continue; // spaces have no ink
        box = {0, std::min(box.left, g.left), std::min(box.top, g.top), std::max(box.right, g.right),
               std::max(box.bottom, g.bottom)};
    }
    // Text without ink gets a one-pixel box, which keeps the divisions in render away from zero.
    if (box.right < box.left) box = {0, 0, 0, 1, 1};
    return box;
}

Image FontRasterizer::render(std::string_view text, float inkHeight, float maxWidth) const {
    // Measure at a reference size, then scale so the ink comes out at the asked height and width.
    const float unit = stbtt_ScaleForPixelHeight(&info_, 100.0f);
    const Placement probe = bounds(layout(text, unit, unit));
    const float scaleY = unit * inkHeight / static_cast<float>(probe.bottom - probe.top);
    // A probe 70 high and 100 wide, asked for height 140 and width 150, gets scaleY of 2 units but
    // scaleX of 1.5.
    const float scaleX = std::min(scaleY, unit * maxWidth / static_cast<float>(probe.right - probe.left));

    const std::vector<Placement> glyphs = layout(text, scaleX, scaleY);
    // Measured again because glyph boxes are rounded to whole pixels at the new scale.
    const Placement ink = bounds(glyphs);
    Image image(ink.right - ink.left, ink.bottom - ink.top, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    for (const Placement& g : glyphs) {
        const int w = g.right - g.left;
        const int h = g.bottom - g.top;
        if (w <= 0 || h <= 0) continue;
        std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        stbtt_MakeCodepointBitmap(&info_, coverage.data(), w, h, w, scaleX, scaleY, g.codepoint);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int tx = g.left - ink.left + x;
                const int ty = g.top - ink.top + y;
                // Kerned glyphs may overlap: keep the stronger coverage rather than adding.
                const float a =
                    coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] /
                    255.0f;
                if (a > image.at(tx, ty).a) image.set(tx, ty, glm::vec4(1.0f, 1.0f, 1.0f, a));
            }
        }
    }
    return image;
}

} // namespace assetgen
