#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image. Rows run from the bottom of the image up, matching texture coordinates that
// start at the bottom left, so the app can upload the pixels as they are.
class Texture {
public:
    // Null (and an error in the log) unless rgba holds exactly width x height pixels.
    static std::shared_ptr<Texture> fromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // Decodes a PNG (or any format stb_image reads); null with a warning naming the source when
    // the bytes are not an image.
    static std::shared_ptr<Texture> fromImageBytes(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Texture> fromImageFile(std::string name, const std::filesystem::path& file);

    // The resource path it was loaded from, or the name it was made with.
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    // x from the left, y from the bottom.
    glm::u8vec4 pixel(int x, int y) const;

    // Repeats both ways when drawn (a pattern tile); otherwise only across, clamped at the top
    // and bottom (the ball's wrap-around map).
    bool tiles() const { return tiles_; }
    void setTiles(bool tiles) { tiles_ = tiles; }

private:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    bool tiles_ = false;
};

} // namespace engine
