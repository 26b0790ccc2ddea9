#include "scenes/data/SceneData.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/JsonFile.hpp"

namespace scenes {

std::variant<SceneData, std::string> readSceneData(engine::World& world, std::string_view resourcePath) {
    const auto file = world.resources().find(resourcePath, ".json");
    if (!file)
        return "scene data " + std::string(resourcePath) + ".json was not found under " +
               world.resources().root().string();
    auto read = JsonFile::read(*file);
    if (auto* error = std::get_if<JsonFileError>(&read)) return error->message;
    return SceneData{std::get<nlohmann::json>(std::move(read)), *file};
}

} // namespace scenes
