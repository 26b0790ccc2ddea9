#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace scenes {

// The scene data files as the game ships them (assets/config/*.json), built into the program:
// what a scene plays on in place of a copy under the asset folder that it cannot use, so that a
// broken file plays as the shipped one does, and the numbers live in the shipped file alone.
class ShippedConfig {
public:
    // The shipped document at a resource path ("config/swipe"); null for a path that ships none.
    static const nlohmann::json* find(std::string_view resourcePath);
};

} // namespace scenes
