#pragma once

namespace app {

// Paces the window's frames to a rate: each frame starts at least a period after the one before
// it. A frame that comes late starts at once, and the frames after it do not hurry to make up
// for it. A rate of 0 sets no limit.
class FrameLimiter {
public:
    explicit FrameLimiter(double framesPerSecond);

    double framesPerSecond() const { return rate_; }

    // Seconds to wait before a frame that could start at `now` (seconds on a steady clock); the
    // frame is then taken to start when the wait is over.
    double waitBefore(double now);
    // Waits on the steady clock until the next frame's turn.
    void waitForNextFrame();

private:
    double rate_;
    double period_;
    double next_ = 0.0;
    bool started_ = false;
};

} // namespace app
