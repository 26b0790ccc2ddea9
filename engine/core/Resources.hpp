#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Resource paths are written without extension relative to the asset folder ("Sound/shoot").
// A path that would leave the folder (absolute, or with a ".." part) never resolves.
class Resources {
public:
    // The folder from SETPIECE_ASSETS, else the one the build generated.
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The existing file for the path with the given extension (".wav", ".png", ".json").
    std::optional<std::filesystem::path> find(std::string_view path, std::string_view extension) const;

    static bool isSafeRelativePath(std::string_view path);

private:
    std::filesystem::path root_;
};

} // namespace engine
