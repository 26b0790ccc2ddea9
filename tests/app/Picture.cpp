/*
 * Loads an image file into a packed RGB byte array and answers colour questions about single
 * pixels and round areas.
 */
#include "Picture.hpp"

#include <algorithm>
#include <cmath>
#include <stb_image.h>

Picture::Picture(const std::filesystem::path& file) {
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, which at() relies on when
    // it steps by 3.
    unsigned char* pixels = stbi_load(file.c_str(), &width_, &height_, &channels, 3);
    if (!pixels) {
        // With zero sizes loaded() is false and at() gives black everywhere.
        width_ = height_ = 0;
        return;
    }
    rgb_.assign(pixels, pixels + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    stbi_image_free(pixels);
}

glm::vec3 Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec3(0.0f);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

// The default inner of -1 keeps the centre pixel, at distance 0. A radius of 1.5 scans offsets -2
// to 2 and keeps nine pixels, diagonals (1.41) included.
std::vector<glm::vec3> Picture::disc(glm::vec2 centre, float radius, float inner) const {
    std::vector<glm::vec3> pixels;
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (d > radius || d <= inner) continue;
            pixels.push_back(at(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy));
        }
    }
    return pixels;
}

bool Picture::isNeutral(glm::vec3 c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 45.0f;
}
