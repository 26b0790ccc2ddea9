#pragma once

#include <string>
#include <vector>

namespace app {

// Frame times of the render loop, summarised as frames per second and percentiles.
class FrameTimeStats {
public:
    // A frame's wall time and the CPU time the whole process (the rasteriser's threads with it)
    // spent on it: on a machine others share, the second moves far less with their load.
    void add(double seconds, double cpuSeconds = 0.0) {
        times_.push_back(seconds);
        cpuSeconds_ += cpuSeconds;
    }
    std::size_t count() const { return times_.size(); }

    double framesPerSecond() const;
    // Nearest-rank percentile in seconds (0 when empty).
    double percentile(double percent) const;
    // The mean CPU time a frame (0 when empty).
    double cpuPerFrame() const;

    // "N frames: F fps; frame time p50 A ms, p90 B ms, p99 C ms, max D ms; CPU E ms a frame".
    std::string summary() const;

private:
    std::vector<double> times_;
    double cpuSeconds_ = 0.0;
};

} // namespace app
