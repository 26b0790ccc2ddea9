/*
 * Checks that the pacing document holds one boolean and stores it in the world's Pacing service,
 * with useSceneData supplying the document.
 */
#include "scenes/data/PacingConfig.hpp"

#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/SceneData.hpp"

namespace scenes {

void readPacingConfig(engine::World& world) {
    useSceneData(
        world, "config/pacing", [&](const nlohmann::json& root, const std::string& file) -> std::optional<std::string> {
            // The size test refuses extra keys: {"classic": true, "x": 1} fails as a whole.
            if (!root.is_object() || root.size() != 1 || !root.contains("classic") || !root["classic"].is_boolean())
                return file + ": expected an object holding only \"classic\": true or false";
            world.service<engine::Pacing>().classic = root["classic"].get<bool>();
            return std::nullopt;
        });
}

} // namespace scenes
