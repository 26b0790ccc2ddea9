#pragma once

#include "engine/tween/Easing.hpp"

#include <functional>

namespace engine {

// How a tween plays its loops after the first.
enum class LoopType {
    Restart,  // every loop runs from the start to the end
    PingPong, // every second loop runs back from the end to the start
};

// Whether a position tween moves the world position or the position local to the parent.
enum class TweenSpace { World, Local };

// The settings every kind of tween shares. Meant for designated initialisers:
// `{.ease = EaseType::CubicIn, .onComplete = [this] { complete1(); }}`.
struct TweenOptions {
    float delay = 0.0f; // game seconds before the tween starts to play
    EaseType ease = EaseType::Linear;
    int loops = 1; // loops played; -1 plays forever (and never completes); 0 plays once
    LoopType loopType = LoopType::Restart;
    // When false the finished tween is kept, parked at its end (not re-applied), until it is killed or
    // restarted; isActive() stays true for it.
    bool removeOnComplete = true;
    std::function<void()> onComplete = nullptr; // once, after the last loop has been applied
};

} // namespace engine
