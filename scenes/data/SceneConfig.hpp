#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// Applies a scene's data file (JSON under the asset folder, e.g. "config/swipe") to the fields
// registered as tunables, over the values of its shipped copy: a field the file leaves out keeps
// the shipped value. A missing, unreadable, malformed or empty file, an unknown field or a wrong
// type is an error that names the file and the field; it is logged and also returned, and the
// fields keep the shipped values.
std::optional<std::string> applySceneConfig(engine::World& world, std::string_view resourcePath);

} // namespace scenes
