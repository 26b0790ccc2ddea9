#pragma once

#include <glm/vec3.hpp>

namespace engine {

// The primary pointer in one frame: pressed this frame, held, released this frame, and where
// (pixels, origin bottom left, z = 0). A press and its release in one frame read as both.
struct PointerState {
    bool down = false;
    bool held = false;
    bool up = false;
    glm::vec3 position{0.0f};
};

// What feeds a pointer-driven component its pointer, read once per frame after the input step:
// the player's pointer (Input::player()), or whatever stands in for the player's finger.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual PointerState pointer() const = 0;
};

} // namespace engine
