#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenOptions.hpp"

#include <cstddef>

namespace engine {

// The clock of one tween: delay, loops, easing and completion. A derived class says what the
// eased progress drives. Once a tween has a target object, losing that object ends it silently.
class Tween {
public:
    // `target` may be null for a value tween that belongs to no object.
    Tween(TweenHandle handle, SceneObject* target, float duration, TweenOptions options);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Tweens come and go with every verdict and turn; their storage is kept by size and handed
    // to the next tween of that kind instead of going back to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* storage, std::size_t size) noexcept;

    TweenHandle handle() const { return handle_; }
    bool belongsTo(const SceneObject& object) const { return hasTarget_ && target_.get() == &object; }
    // Its target object has been destroyed or is about to be.
    bool targetLost() const;

    // Moves the clock on by `step` game seconds, applies the new state and, when the last loop
    // has ended, calls the completion. A step of 0 holds the tween where it is.
    void advance(float step);
    // Plays again from the start (delay included), from the start state it took the first time.
    void restart();
    void kill() { retired_ = true; }

    // Killed, lost its target, or completed and removed: the service drops it.
    bool retired() const { return retired_; }

protected:
    // Called once, when the delay is over: the moment to read the target's start state.
    virtual void begin(SceneObject* target) = 0;
    // `eased` is 0 at the start state and exactly 1 at the end state.
    virtual void apply(SceneObject* target, float eased) = 0;

private:
    // Returns true when the last loop has reached its end.
    bool moveClock(float step);
    float easedProgress() const;
    int loopsToPlay() const;
    bool onLastLoop() const { return loopsLeft_ == 1; }

    TweenHandle handle_;
    Handle<SceneObject> target_;
    bool hasTarget_;
    float duration_;
    TweenOptions options_;
    float delayLeft_;
    float elapsed_ = 0.0f; // into the current loop
    int loopsLeft_;        // counting the current one; negative: forever
    bool reversed_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool retired_ = false;
};

} // namespace engine
