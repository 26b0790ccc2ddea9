#include "scenes/data/SceneData.hpp"

#include "engine/core/World.hpp"

#include <fstream>
#include <sstream>

namespace scenes {

std::variant<SceneData, std::string> readSceneData(engine::World& world, std::string_view resourcePath) {
    const auto file = world.resources().find(resourcePath, ".json");
    if (!file)
        return "scene data " + std::string(resourcePath) + ".json was not found under " +
               world.resources().root().string();
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return file->string() + ": not valid JSON";
    return SceneData{std::move(root), *file};
}

} // namespace scenes
