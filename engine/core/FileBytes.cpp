/*
 * Reads a whole file after checking its size against a limit, writing to `error` only on failure.
 */
#include "engine/core/FileBytes.hpp"

#include <fstream>

namespace engine {

std::optional<std::vector<std::uint8_t>> FileBytes::read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                                         std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // With the error code, a missing file is an ordinary failure and throws nothing.
    if (ec) {
        error = "could not be read";
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "is " + std::to_string(size) + " bytes, over the " + mebibytes(maxBytes) + " limit";
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank since is read as far as it goes; one that grew, only to the size seen.
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets the end and fail flags together, so failure without end of file is a real
    // error; a stream that didn't open is caught here too.
    if (!stream && !stream.eof()) {
        error = "could not be read";
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

std::string FileBytes::mebibytes(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMiB = 1u << 20;
    // The division rounds down: 1572864 bytes give "1+ MiB".
    return std::to_string(bytes / kMiB) + (bytes % kMiB != 0 ? "+" : "") + " MiB";
}

} // namespace engine
