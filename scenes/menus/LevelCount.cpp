/*
 * Counts the entries of the campaign's table without looking inside them, giving a number from 1
 * to kMost. A missing file gives the default silently; an unreadable one, or one without levels,
 * gives it with a logged error.
 */
#include "scenes/menus/LevelCount.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/JsonFile.hpp"

#include <algorithm>

namespace scenes {

int LevelCount::read(engine::World& world) {
    const auto file = world.resources().find("config/levels", ".json");
    if (!file) return kDefault;
    auto document = JsonFile::read(*file);
    if (auto* error = std::get_if<JsonFileError>(&document)) {
        engine::Log::error(error->message + "; the level selection shows " + std::to_string(kDefault) + " levels");
        return kDefault;
    }
    const nlohmann::json& root = std::get<nlohmann::json>(document);
    const nlohmann::json* levels = root.is_array() ? &root : nullptr;
    if (root.is_object() && root.contains("levels") && root["levels"].is_array()) levels = &root["levels"];
    if (!levels || levels->empty()) {
        engine::Log::error(file->string() + ": expected a list of levels or an object with a \"levels\" list; the " +
                           "level selection shows " + std::to_string(kDefault) + " levels");
        return kDefault;
    }
    // A table of 450 levels gives 300. The limit is applied to the unsigned size, before the cast
    // to int.
    return static_cast<int>(std::min<std::size_t>(levels->size(), kMost));
}

} // namespace scenes
