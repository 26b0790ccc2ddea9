/*
 * Holds a grid of RGBA pixels, blends shader output into it and writes it out as an 8-bit PNG.
 * Every paint call composites over what is already there, so the order of calls decides what ends
 * up on top.
 */
#include "tools/assetgen/lib/Image.hpp"

#include <stb_image_write.h>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>

namespace assetgen {

Image::Image(int width, int height, glm::vec4 fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::paint(const Shader& shader, int samples) {
    const float step = 1.0f / static_cast<float>(samples);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Average premultiplied so that transparent samples do not darken the edge.
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of their subcells: four per axis fall at 0.125,
                    // 0.375, 0.625 and 0.875 of the pixel.
                    const glm::vec4 c = shader({x + (sx + 0.5f) * step, y + (sy + 0.5f) * step});
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            const glm::vec4 src = sum / static_cast<float>(samples * samples);
            // This also keeps the division by alpha below from meeting zero.
            if (src.a <= 0.0f) continue;
            glm::vec4& dst = pixels_[index(x, y)];
            const float alpha = src.a + dst.a * (1.0f - src.a);
            // src is already premultiplied but dst is not, so only dst is multiplied by its alpha
            // here.
            const glm::vec3 colour = glm::vec3(src) + glm::vec3(dst) * dst.a * (1.0f - src.a);
            dst = glm::vec4(colour / alpha, alpha);
        }
    }
}

bool Image::savePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_) {
        for (int c = 0; c < 4; ++c)
            bytes.push_back(static_cast<std::uint8_t>(std::lround(glm::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
    }
    return stbi_write_png(file.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

} // namespace assetgen
