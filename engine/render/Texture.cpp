/*
 * Builds textures from raw pixels, image bytes or files. The byte and file routes meet in decode,
 * which checks the file size and the PNG limits before stb allocates any pixels, then turns the
 * rows bottom first. decode and decodeFile hand their reason back as text, and the public function
 * that called them logs it once and returns null or, for assets, the placeholder.
 */
#include "engine/render/Texture.hpp"

#include "engine/core/FileBytes.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/PngCheck.hpp"

#include <algorithm>
#include <stb/stb_image.h>

namespace engine {

// Takes the pixels as they come, so the callers vouch that their size matches the two sides.
Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::fromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    // The sides are tested first, since a negative one would turn into a huge size in the cast.
    // pixel() relies on this exact match for its indexing.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::error("Texture " + name + " needs " + std::to_string(width) + "x" + std::to_string(height) +
                   " RGBA pixels but got " + std::to_string(rgba.size()) + " bytes.");
        return nullptr;
    }
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, std::move(rgba)));
}

namespace {

// The decoded image, or null with the reason (after the texture's name) in `error`.
std::shared_ptr<Texture> decode(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) {
    // This limit also keeps the size within the int that stb takes below.
    if (bytes.size() > Texture::kMaxFileBytes) {
        error = "is refused: " + std::to_string(bytes.size()) + " bytes, over the " +
                FileBytes::mebibytes(Texture::kMaxFileBytes) + " limit for the file";
        return nullptr;
    }
    if (auto refusal = PngCheck::refusal(bytes, Texture::kMaxSide, Texture::kMaxDecodedBytes)) {
        error = "is refused: " + *refusal;
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // The last argument asks for four channels whatever the file holds; channelsInFile gets the
    // file's own count and plays no further part.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile, 4);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        error = std::string("could not be decoded: ") + (reason ? reason : "unknown error");
        return nullptr;
    }
    // Files store the top row first; flip so that row 0 is the bottom.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rgba(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // At height 3, row 0 is copied from source row 2, row 1 from 1 and row 2 from 0.
        const stbi_uc* source = decoded + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy(source, source + rowBytes, rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    // The pixels have been copied, and stb's buffer must go back through stb's own free.
    stbi_image_free(decoded);
    return Texture::fromPixels(name, width, height, std::move(rgba));
}

std::shared_ptr<Texture> decodeFile(const std::string& name, const std::filesystem::path& file, std::string& error) {
    auto bytes = FileBytes::read(file, Texture::kMaxFileBytes, error);
    if (!bytes) {
        // The reader's reason is wrapped so that it reads on after the texture's name in the
        // warning.
        error = "is refused: the file " + error;
        return nullptr;
    }
    return decode(name, *bytes, error);
}

} // namespace

std::shared_ptr<Texture> Texture::fromImageBytes(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    auto texture = decode(name, bytes, error);
    if (!texture) Log::warning("Texture " + name + " " + error + ".");
    return texture;
}

std::shared_ptr<Texture> Texture::fromImageFile(std::string name, const std::filesystem::path& file) {
    std::string error;
    auto texture = decodeFile(name, file, error);
    if (!texture) Log::warning("Texture " + name + " (" + file.string() + ") " + error + ".");
    return texture;
}

std::shared_ptr<Texture> Texture::fromAssetFile(std::string name, const std::filesystem::path& file) {
    std::string error;
    if (auto texture = decodeFile(name, file, error)) return texture;
    Log::warning("Texture " + name + " (" + file.string() + ") " + error + "; a plain placeholder stands in.");
    return placeholder(std::move(name));
}

std::shared_ptr<Texture> Texture::placeholder(std::string name) {
    // Four bytes of 255 are exactly one RGBA pixel, so the size check of fromPixels is not needed.
    return std::shared_ptr<Texture>(new Texture(std::move(name), 1, 1, std::vector<std::uint8_t>(4, 255)));
}

glm::u8vec4 Texture::pixel(int x, int y) const {
    // At width 10, pixel (3, 2) starts at (20 + 3) * 4 = 92. Both coordinates must lie inside the
    // image.
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    const std::size_t at = (row + static_cast<std::size_t>(x)) * 4;
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]};
}

} // namespace engine
