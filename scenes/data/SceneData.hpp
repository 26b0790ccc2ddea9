#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class World;
}

namespace scenes {

// A scene's data file: JSON under the asset folder, by resource path ("config/swipe").
struct SceneData {
    nlohmann::json root;
    std::filesystem::path file; // for messages that name the file
};

// The parsed file, or an error naming the file: missing, not a regular file (a folder, a FIFO, a
// device), larger than JsonFile::kMaxBytes, not valid JSON, or beyond its limits of nesting and
// number range.
std::variant<SceneData, std::string> readSceneData(engine::World& world, std::string_view resourcePath);

// Takes a scene data file's document: an error (below the file's name) when it does not fit.
using SceneDataUse = std::function<std::optional<std::string>(const nlohmann::json& root, const std::string& file)>;

// Hands the scene's data file to `use`, once. A file that cannot be read, one that `use` refuses
// and one that is an empty object are each one logged line naming the file, and the file's
// shipped copy (ShippedConfig) goes to `use` in its place, so the scene plays as shipped. The
// line is also returned, and kept as the scene's Tunables::configError unless one came first.
std::optional<std::string> useSceneData(engine::World& world, std::string_view resourcePath, const SceneDataUse& use);

} // namespace scenes
