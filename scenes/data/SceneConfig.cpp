#include "scenes/data/SceneConfig.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/ShippedConfig.hpp"
#include "scenes/data/Tunables.hpp"

namespace scenes {

std::optional<std::string> applySceneConfig(engine::World& world, std::string_view resourcePath) {
    auto& tunables = world.service<Tunables>();
    // The shipped values first, so that a file which sets only some leaves the rest as shipped
    // rather than at the components' own defaults (which leave the swipe off).
    if (const nlohmann::json* shipped = ShippedConfig::find(resourcePath)) tunables.setAll(*shipped);
    return useSceneData(world, resourcePath,
                        [&tunables](const nlohmann::json& root, const std::string& file) -> std::optional<std::string> {
                            if (auto invalid = tunables.setAll(root)) return file + ": " + *invalid;
                            return std::nullopt;
                        });
}

} // namespace scenes
