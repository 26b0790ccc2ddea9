#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// The primary pointer (mouse button 0 or the first finger) and the touch count, as sampled once
// at the start of each frame. Drivers (the window, a script, a test) queue raw changes; sampling
// turns them into this frame's down/held/up state, so a press and release within one frame still
// reads as a press.
class Input {
public:
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    // Pixels, origin bottom left, z = 0.
    glm::vec3 pointerPosition() const { return {position_, 0.0f}; }
    int touchCount() const { return touchCount_; }

    // Driver side.
    void pressPointer(glm::vec2 position);
    void movePointer(glm::vec2 position);
    void releasePointer();
    void setTouchCount(int count);

    void sample();

private:
    enum class Kind { Press, Move, Release, Touches };
    struct Change {
        Kind kind;
        glm::vec2 position;
        int touches;
    };

    std::vector<Change> pending_;
    glm::vec2 position_{0.0f};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    int touchCount_ = 0;
};

} // namespace engine
