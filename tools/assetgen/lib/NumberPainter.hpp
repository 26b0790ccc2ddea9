#pragma once

#include "tools/assetgen/lib/Image.hpp"

namespace assetgen {

class FontRasterizer;

// Shirt-number decals: white digits with a dark outline, readable on any kit, on a transparent
// background. Every number has the same digit height; two-digit numbers are narrowed to fit.
class NumberPainter {
public:
    static constexpr int size = 128;

    static Image paint(const FontRasterizer& font, int number);
};

} // namespace assetgen
