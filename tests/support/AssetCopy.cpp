/*
 * Builds a temporary asset folder whose top-level entries link to the shipped ones, except config,
 * which is copied so that edits stay in the temporary folder.
 */
#include "tests/support/AssetCopy.hpp"

#include "engine/core/Resources.hpp"

namespace testsupport {

AssetCopy::AssetCopy() {
    const std::filesystem::path shipped = engine::Resources().root();
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "config")
            std::filesystem::create_directory_symlink(entry.path(), dir_ / entry.path().filename().string());
    std::filesystem::copy(shipped / "config", dir_ / "config");
}

} // namespace testsupport
