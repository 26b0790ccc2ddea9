#include "engine/store/DataFolder.hpp"

#include "engine/core/Log.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

// The folder and those above it that do not exist yet, outermost first.
std::vector<std::filesystem::path> missingFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        if (ec) break; // beyond a part that cannot be looked into, creating will say why
        missing.insert(missing.begin(), at);
        if (at == at.parent_path()) break;
    }
    return missing;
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

std::size_t DataFolder::longestStorePath() {
    // SQLite refuses a database whose full name leaves no room for its "-journal" beside it within
    // the file system layer's longest path (504 of 512 bytes on Linux).
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const std::size_t longest = vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
    const std::size_t room = std::strlen("-journal");
    return longest > room ? longest - room : 0;
}

std::optional<std::filesystem::path> DataFolder::prepareStoreFile(const std::filesystem::path& explicitFolder) {
    const auto folder = resolve(explicitFolder);
    if (!folder) {
        Log::error("Cannot find a data folder: none of SETPIECE_DATA_DIR, XDG_DATA_HOME or HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    // SQLite opens the store by its full path with the links resolved, so that is what must fit.
    std::filesystem::path full = std::filesystem::absolute(*folder / storeFileName, ec);
    if (!ec) full = std::filesystem::weakly_canonical(full, ec);
    const std::size_t length = (ec ? *folder / storeFileName : full).string().size();
    if (length > longestStorePath()) {
        // The limit first: a long folder name is cut when the line is shown.
        Log::error("A store file path of " + std::to_string(length) + " bytes is over the " +
                   std::to_string(longestStorePath()) + " bytes SQLite can open, in data folder " + folder->string());
        return std::nullopt;
    }
    const std::vector<std::filesystem::path> missing = missingFolders(*folder);
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
        // Leave nothing behind of a folder that could not be made whole.
        for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
            std::error_code ignored;
            std::filesystem::remove(*made, ignored); // removes only an empty folder
        }
        Log::error("Cannot create data folder " + folder->string() + ": " + ec.message());
        return std::nullopt;
    }
    return *folder / storeFileName;
}

} // namespace engine
