#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole files read into memory, with the size looked at before anything is read, so that a
// huge (or sparse) file is refused instead of filling memory.
class FileBytes {
public:
    // The file's bytes, or nothing with the reason in `error` ("could not be read", or its size
    // over the limit).
    static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                                         std::string& error);

    // "32 MiB", or "32+ MiB" for a size a little over.
    static std::string mebibytes(std::uintmax_t bytes);
};

} // namespace engine
