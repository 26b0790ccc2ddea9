#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

class InputMapper;

// What runs the game's frames in the window: free play on the clock, or a scenario.
class GameDriver {
public:
    virtual ~GameDriver() = default;

    virtual engine::World& world() = 0;
    // Builds the scene on a screen of this many pixels; an error message when it cannot.
    virtual std::optional<std::string> start(glm::ivec2 screen) = 0;
    // Runs one frame (which draws); false once the game is over.
    virtual bool step(float realSeconds) = 0;
    // Free play pauses when the window loses focus; a scenario keeps its own pauses.
    virtual bool pausesOnFocusLoss() const = 0;
    // Takes the window's input as its own record wants it (free play records it for "Share"); a
    // driver that leaves it be gets the input straight into its world.
    virtual void listen(InputMapper&) {}
};

} // namespace app
