/*
 * Picks the asset folder and turns extensionless resource paths into existing files below it,
 * checking the path's form before touching the disk.
 */
#include "engine/core/Resources.hpp"

#include <cstdlib>

namespace engine {

Resources::Resources() {
    const char* env = std::getenv("SETPIECE_ASSETS");
#ifdef SETPIECE_DEFAULT_ASSETS
    // A variable that is set but empty counts as unset.
    root_ = env && *env ? std::filesystem::path(env) : std::filesystem::path(SETPIECE_DEFAULT_ASSETS);
#else
    root_ = env && *env ? std::filesystem::path(env) : std::filesystem::path("assets");
#endif
}

bool Resources::isSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared: "a/../b" is refused, "a..b" is not.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> Resources::find(std::string_view path, std::string_view extension) const {
    if (!isSafeRelativePath(path)) return std::nullopt;
    std::filesystem::path file = root_ / std::filesystem::path(path);
    // Appends to the file name without a separator: "Sound/shoot" becomes "Sound/shoot.wav".
    file += std::string(extension);
    std::error_code ec;
    // With an error code, a failed query reads as not found instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

} // namespace engine
