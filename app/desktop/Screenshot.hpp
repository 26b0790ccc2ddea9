#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

namespace app {

// Saves what the window's back buffer holds as a PNG.
class Screenshot {
public:
    // False, with `error` naming the file, when it cannot be written.
    static bool save(const std::filesystem::path& file, glm::ivec2 size, std::string& error);
};

} // namespace app
