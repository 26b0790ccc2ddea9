#pragma once

#include "headless/scenario/Command.hpp"

#include <SDL.h>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <set>

namespace engine {
class World;
}

namespace app {

// Turns SDL's events into the game's input, screen size and pause. The left mouse button and the
// first finger down are the primary pointer; every finger counts as a touch. SDL reports the
// mouse in window points from the top left, fingers as fractions of the window from the top
// left; the game wants drawable pixels from the bottom left. With a sink, what the player does
// goes to it as commands instead (pointer, touches, text, screen size, pause), for a driver that
// keeps a record of them and applies them itself.
class InputMapper {
public:
    using Sink = std::function<void(const headless::Command&)>;

    // Whether focus loss, minimising and hiding pause the world (a scripted run owns its pauses).
    explicit InputMapper(bool focusPauses = true) : focusPauses_(focusPauses) {}

    // The window's drawable pixels and its size in points, at start; size changes arrive as events.
    void setWindowSize(glm::ivec2 drawablePixels, glm::ivec2 points);

    void handle(const SDL_Event& event, engine::World& world);

    bool paused() const { return focusLost_ || minimized_ || hidden_; }

    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    glm::vec2 fromMouse(int x, int y) const;
    glm::vec2 fromFinger(float x, float y) const;
    void handleWindowEvent(const SDL_WindowEvent& event, engine::World& world);
    void updatePause(engine::World& world, bool wasPaused);
    // Text for the focused field, erasing `erase` characters first.
    void typeText(engine::World& world, std::string text, int erase);
    void press(engine::World& world, glm::vec2 at);
    void move(engine::World& world, glm::vec2 at);
    void release(engine::World& world, glm::vec2 at);
    void setTouches(engine::World& world);

    bool focusPauses_;
    Sink sink_;
    glm::vec2 pixels_{1.0f};
    glm::vec2 pixelsPerPoint_{1.0f};
    std::set<SDL_FingerID> fingers_;
    std::optional<SDL_FingerID> primaryFinger_;
    bool mouseHeld_ = false;
    bool focusLost_ = false;
    bool minimized_ = false;
    bool hidden_ = false;
};

} // namespace app
