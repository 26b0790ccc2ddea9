#pragma once

#include "tools/assetgen/lib/Image.hpp"

#include <stb_truetype.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace assetgen {

// Sets text in a TrueType font.
class FontRasterizer {
public:
    // Nothing if the file cannot be read or is not a font.
    static std::optional<FontRasterizer> load(const std::filesystem::path& file);

    // The font info points into data_; a copy would leave it pointing at the original's bytes,
    // while a move keeps the same buffer.
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;
    FontRasterizer(FontRasterizer&&) = default;
    FontRasterizer& operator=(FontRasterizer&&) = default;

    // `text` as white ink with coverage in alpha, cropped to the ink: the ink is `inkHeight` pixels
    // tall and, if it would be wider than `maxWidth`, narrowed (not shrunk) to fit, as condensed
    // shirt numbers are.
    Image render(std::string_view text, float inkHeight, float maxWidth) const;

private:
    FontRasterizer() = default;

    // Where one glyph's bitmap goes, in pixels from the pen's start on the baseline.
    struct Placement {
        int codepoint;
        int left, top, right, bottom;
    };
    std::vector<Placement> layout(std::string_view text, float scaleX, float scaleY) const;
    static Placement bounds(const std::vector<Placement>& glyphs);

    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
};

} // namespace assetgen
