/*
 * Loads a JSON file from the world's resources into its Tunables; a failure is logged, kept in
 * configError and returned, while success returns an empty optional.
 */
#include "scenes/SceneConfig.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "scenes/Tunables.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scenes {

std::optional<std::string> applySceneConfig(engine::World& world, std::string_view resourcePath) {
    auto& tunables = world.service<Tunables>();
    const auto file = world.resources().find(resourcePath, ".json");
    std::optional<std::string> error;
    if (!file) {
        error = "scene data " + std::string(resourcePath) + ".json was not found under " +
                world.resources().root().string();
    } else {
        std::ifstream in(*file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed text, an empty file included, comes back as a
        // discarded value, which has to be caught before setAll gets the data.
        const auto data = nlohmann::json::parse(text.str(), nullptr, false);
        if (data.is_discarded()) {
            error = file->string() + ": not valid JSON";
        } else if (auto problem = tunables.setAll(data)) {
            error = file->string() + ": " + *problem;
        }
    }
    if (error) {
        engine::Log::error(*error);
        tunables.configError = error;
    }
    return error;
}

} // namespace scenes
