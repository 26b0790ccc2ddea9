#pragma once

#include "engine/core/PointerSource.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {

// One press or release of the primary pointer, and where it happened.
struct PointerEdge {
    enum class Kind { Press, Release };
    Kind kind;
    glm::vec3 position;
};

// The primary pointer (mouse button 0 or the first finger) and the touch count, as sampled once
// at the start of each frame. Drivers (the window, a script, a test) queue raw changes; sampling
// turns them into this frame's down/held/up state, so a press and release within one frame still
// reads as a press. The frame's presses and releases are kept in order too, for a reader that
// must see each phase even when several share a frame.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    // Pixels, origin bottom left, z = 0.
    glm::vec3 pointerPosition() const { return {position_, 0.0f}; }
    int touchCount() const { return touchCount_; }
    // This frame's presses and releases in the order they came (a release of a pointer that was
    // not down is none), each where it happened.
    std::span<const PointerEdge> pointerEdges() const { return edges_; }

    // The press that began this frame belongs to the user interface: it and the rest of it (held,
    // moves, release) never show in the player's pointer. Does nothing in a frame without a press.
    void capturePress();
    // The press in progress (or the one that ended this frame) was captured.
    bool pressCaptured() const { return captured_; }
    // The player's pointer: the primary pointer less the presses the user interface captured.
    const PointerSource& player() const { return player_; }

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
    class Player final : public PointerSource {
    public:
        explicit Player(const Input& input) : input_(input) {}
        PointerState pointer() const override;

    private:
        const Input& input_;
    };

    std::vector<Change> pending_;
    std::vector<PointerEdge> edges_;
    glm::vec2 position_{0.0f};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    int touchCount_ = 0;
    bool captured_ = false;
    // This frame's release ended a captured press (a release and a new press can share a frame).
    bool releaseCaptured_ = false;
    Player player_{*this};
};

} // namespace engine
