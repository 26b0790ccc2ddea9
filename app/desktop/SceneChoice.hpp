#pragma once

#include <optional>
#include <string>

namespace app {

// Which registered scene the window opens.
class SceneChoice {
public:
    // The scene asked for, else the first of the build order. Empty, with `error` naming the
    // known scenes, when no scene has that name.
    static std::optional<std::string> resolve(const std::string& requested, std::string& error);
};

} // namespace app
