#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// Applies a scene's data file (JSON under the asset folder, e.g. "config/swipe") to the fields
// registered as tunables. A missing or malformed file, an unknown field or a wrong type is an
// error that names the file and the field; it is logged and also returned.
std::optional<std::string> applySceneConfig(engine::World& world, std::string_view resourcePath);

} // namespace scenes
