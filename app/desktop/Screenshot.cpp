#include "app/desktop/Screenshot.hpp"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace app {

bool Screenshot::save(const std::filesystem::path& file, glm::ivec2 size, std::string& error) {
    constexpr int kChannels = 3;
    const auto rowBytes = static_cast<std::size_t>(size.x) * kChannels;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands the bottom row first; a PNG starts at the top.
    std::vector<std::uint8_t> topFirst(pixels.size());
    for (int y = 0; y < size.y; ++y) {
        const auto from = static_cast<std::size_t>(size.y - 1 - y) * rowBytes;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    topFirst.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
    }
    // Encoded in memory and written here: stb's own file writer does not notice a short write. Fastest
    // deflate level and no row filters: stb's defaults took a tenth of a start-up.
    stbi_write_png_compression_level = 1;
    stbi_write_force_png_filter = 0;
    std::string png;
    const auto append = [](void* context, void* data, int bytes) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(bytes));
    };
    if (stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, topFirst.data(), static_cast<int>(rowBytes)) ==
        0) {
        error = "cannot encode the screenshot for " + file.string();
        return false;
    }
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace app
