#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A rectangle on the screen in pixels, origin at the bottom left as the pointer reports it.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + 0.5f * size; }
    // Edges count as inside.
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

} // namespace engine
