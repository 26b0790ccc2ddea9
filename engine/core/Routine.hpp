#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class World;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double until = 0.0; // clock value for the timed waits
    int suspendedFrame = 0;
};

// A routine owned by a component: a C++20 coroutine that the world resumes on later frames.
//   Routine MyComponent::blink() { co_await nextFrame(); ...; co_await gameSeconds(0.5f); }
// Start it with Component::startRoutine(blink()).
class Routine {
public:
    struct promise_type {
        World* world = nullptr;
        RoutineWait wait;
        bool running = false; // on the call stack: it may be stopped, but not destroyed, now

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Awaitables. The timed ones read the clock of the world running the routine.
struct WaitAwaitable {
    RoutineWait::Kind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

inline WaitAwaitable nextFrame() {
    return {RoutineWait::Kind::NextFrame, 0.0};
}
inline WaitAwaitable endOfFrame() {
    return {RoutineWait::Kind::EndOfFrame, 0.0};
}
inline WaitAwaitable gameSeconds(double seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds};
}
inline WaitAwaitable realSeconds(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}

} // namespace engine
