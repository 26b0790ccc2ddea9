/*
 * Spaces frames by remembering the earliest start of the next one; the arithmetic is kept apart
 * from the clock and the sleep.
 */
#include "app/desktop/FrameLimiter.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace app {

FrameLimiter::FrameLimiter(double framesPerSecond)
    : rate_(std::max(framesPerSecond, 0.0)), period_(rate_ > 0.0 ? 1.0 / rate_ : 0.0) {}

double FrameLimiter::waitBefore(double now) {
    if (period_ <= 0.0) return 0.0;
    // With a period of 0.02 and next_ at 1.00, a call at 0.995 waits 0.005; one at 1.05 waits
    // nothing and moves next_ to 1.07.
    const double start = started_ ? std::max(next_, now) : now;
    started_ = true;
    next_ = start + period_;
    return start - now;
}

void FrameLimiter::waitForNextFrame() {
    if (period_ <= 0.0) return;
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    const double wait = waitBefore(seconds);
    if (wait > 0.0) std::this_thread::sleep_until(now + std::chrono::duration<double>(wait));
}

} // namespace app
