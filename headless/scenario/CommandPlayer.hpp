#pragma once

#include "headless/scenario/Command.hpp"

namespace engine {
class World;
}

namespace headless {

// Applies commands to a world, so that each takes effect in the next frame as a script entry of
// that frame does: the pointer, touches, screen and pause at once, calls and tunables at once
// (a failure is a warning), widget actions at the frame's input step as a tap in the window, a
// scene load at the end of the frame. A widget that is not shown is skipped with a warning, a
// scene not in the build with an error. The one place commands are applied: the scenario session (so the
// window's --script), the input fuzz and the balance reports all go through it.
class CommandPlayer {
public:
    explicit CommandPlayer(engine::World& world) : world_(world) {}

    void apply(const Command& command) const;

    void operator()(const command::Pointer& c) const;
    void operator()(const command::Touches& c) const;
    void operator()(const command::Call& c) const;
    void operator()(const command::Set& c) const;
    void operator()(const command::Screen& c) const;
    void operator()(const command::Pause& c) const;
    void operator()(const command::Scene& c) const;
    void operator()(const command::Click& c) const;
    void operator()(const command::Slider& c) const;
    void operator()(const command::Toggle& c) const;
    void operator()(const command::Type& c) const;

private:
    engine::World& world_;
};

} // namespace headless
