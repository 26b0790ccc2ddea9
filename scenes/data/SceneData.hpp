#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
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

// The parsed file, or an error naming the file: missing, not a regular file, larger than
// JsonFile::kMaxBytes, not valid JSON, or beyond its limits of nesting and number range.
std::variant<SceneData, std::string> readSceneData(engine::World& world, std::string_view resourcePath);

} // namespace scenes
