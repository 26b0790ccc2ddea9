#pragma once

#include <cstdint>

namespace engine {

// A weak reference to a started tween. It stays set after the tween ends; TweenService answers
// whether it still runs, and killing through a stale handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    // A tween was started through this handle (it may have ended since).
    bool isSet() const { return id_ != 0; }

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenService;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id_ = 0; // 0 never names a tween
};

} // namespace engine
