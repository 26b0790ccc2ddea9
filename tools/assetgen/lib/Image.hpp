#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

// An RGBA picture with colour channels in [0, 1] (not premultiplied), painted by shaders.
class Image {
public:
    using Shader = std::function<glm::vec4(glm::vec2)>;

    Image(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec4 at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, glm::vec4 colour) { pixels_[index(x, y)] = colour; }

    // Lays `shader` over the picture. The shader gets points in pixel units from the top-left
    // corner and returns a colour with coverage in alpha; each pixel averages samples × samples
    // points spread over its area, which antialiases every edge the shader draws.
    void paint(const Shader& shader, int samples = 4);

    // False if the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace assetgen
