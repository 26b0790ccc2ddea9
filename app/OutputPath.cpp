/*
 * Checks an output path against the command's inputs, the store's files and the asset folder, in
 * that order, and returns a message for the first clash. Files that exist are compared by
 * identity, others by their resolved path, so an output not yet created is covered too.
 */
#include "app/OutputPath.hpp"

#include "engine/core/Resources.hpp"
#include "engine/store/DataFolder.hpp"
#include "scenes/data/MessageText.hpp"

#include <algorithm>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// The path as the file system will take it: absolute, with the links of the part that exists
// resolved.
fs::path resolved(const fs::path& path) {
    // Errors arrive as codes, not exceptions, and leave a path tidied by its text alone.
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    fs::path canonical = fs::weakly_canonical(full, ec);
    return ec ? full.lexically_normal() : canonical;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true; // both exist: one file under two names (or links)
    return resolved(a) == resolved(b);
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    const fs::path inner = resolved(path);
    const fs::path outer = resolved(folder);
    // Compares whole components: /game/assets/a.png uses up all of /game/assets and has a part
    // left, so it is within. /game/assets2 is not, nor is the folder itself.
    auto [end, rest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end() && rest != inner.end();
}

} // namespace

std::optional<std::string> OutputPath::refusal(const std::string& option, const fs::path& output,
                                               const std::vector<Input>& inputs, const fs::path& dataDir) {
    const std::string start = option + " " + scenes::MessageText::quoted(output.string()) + " names ";
    for (const Input& input : inputs)
        if (sameFile(output, input.path)) return start + input.what + ", which the command reads";
    if (!dataDir.empty()) {
        const fs::path store = dataDir / engine::DataFolder::storeFileName;
        // SQLite keeps its log, shared memory and journal beside the database under these
        // suffixes.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (sameFile(output, fs::path(store.string() + suffix)))
                return start + "a file of the store in " + scenes::MessageText::quoted(dataDir.string());
    }
    const fs::path assets = engine::Resources().root();
    if (!assets.empty() && isWithin(output, assets))
        return start + "a file in the game's asset folder " + scenes::MessageText::quoted(assets.string());
    return std::nullopt;
}

} // namespace app
