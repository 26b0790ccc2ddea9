#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its store. The first that applies wins: the folder given on the command line,
// SETPIECE_DATA_DIR, $XDG_DATA_HOME/setpiece, ~/.local/share/setpiece. Empty values count as unset.
class DataFolder {
public:
    static constexpr const char* storeFileName = "store.sqlite";

    // An empty explicit folder means none was given. Empty when no rule applies (no HOME either).
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& explicitFolder = {});

    // Resolves the folder, creates it if missing and returns the store file inside it.
    // Returns empty, with an error logged naming the folder, when that fails; the folders it made
    // on the way are then removed again. A store file whose full path is longer than SQLite can
    // open (longestStorePath) is refused before anything is made.
    static std::optional<std::filesystem::path> prepareStoreFile(const std::filesystem::path& explicitFolder = {});

    // The longest full path, in bytes, of a store file SQLite opens.
    static std::size_t longestStorePath();
};

} // namespace engine
