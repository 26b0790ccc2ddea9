#include "engine/store/DataFolder.hpp"

#include "engine/core/Log.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> DataFolder::resolve(const std::filesystem::path& explicitFolder) {
    if (!explicitFolder.empty()) return explicitFolder;
    if (auto folder = environmentPath("SETPIECE_DATA_DIR")) return folder;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "setpiece";
    if (auto home = environmentPath("HOME")) return *home / ".local" / "share" / "setpiece";
    return std::nullopt;
}

std::optional<std::filesystem::path> DataFolder::prepareStoreFile(const std::filesystem::path& explicitFolder) {
    const auto folder = resolve(explicitFolder);
    if (!folder) {
        Log::error("Cannot find a data folder: none of SETPIECE_DATA_DIR, XDG_DATA_HOME or HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
        Log::error("Cannot create data folder " + folder->string() + ": " + ec.message());
        return std::nullopt;
    }
    return *folder / storeFileName;
}

} // namespace engine
