#include "scenes/data/SceneConfig.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/Tunables.hpp"

namespace scenes {

std::optional<std::string> applySceneConfig(engine::World& world, std::string_view resourcePath) {
    auto& tunables = world.service<Tunables>();
    auto data = readSceneData(world, resourcePath);
    std::optional<std::string> error;
    if (auto* problem = std::get_if<std::string>(&data)) {
        error = *problem;
    } else {
        const auto& [root, file] = std::get<SceneData>(data);
        if (auto invalid = tunables.setAll(root)) error = file.string() + ": " + *invalid;
    }
    if (error) {
        engine::Log::error(*error);
        tunables.configError = error;
    }
    return error;
}

} // namespace scenes
