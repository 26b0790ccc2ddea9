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
    // What an image may be, checked before it is decoded: no side over what every phone's GPU
    // takes, at most 32 MiB of pixels (4096 x 2048 RGBA: the ball's 2:1 map at that side; with its
    // mipmaps about 43 MiB on a GPU), and no file over 64 MiB, which is not even read.
    static constexpr int kMaxSide = 4096;
    static constexpr std::size_t kMaxDecodedBytes = std::size_t{32} << 20;
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    // Null (and an error in the log) unless rgba holds exactly width x height pixels.
    static std::shared_ptr<Texture> fromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // Decodes a PNG within the limits above; null with one warning naming the source and the
    // reason (a limit, not a PNG, corrupt) otherwise. Only PNG: it is all the build makes, and
    // stb's other decoders need never see a hostile file.
    static std::shared_ptr<Texture> fromImageBytes(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Texture> fromImageFile(std::string name, const std::filesystem::path& file);
    // As fromImageFile, but what it refuses gets the placeholder, so that what wears the texture
    // still draws; its one warning says so.
    static std::shared_ptr<Texture> fromAssetFile(std::string name, const std::filesystem::path& file);
    // One opaque white pixel: the material's own colour, plain.
    static std::shared_ptr<Texture> placeholder(std::string name);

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
