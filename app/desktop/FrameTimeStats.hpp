#pragma once

#include <string>
#include <vector>

namespace app {

// Frame times of the render loop, summarised as frames per second and percentiles.
class FrameTimeStats {
public:
    void add(double seconds) { times_.push_back(seconds); }
    std::size_t count() const { return times_.size(); }

    double framesPerSecond() const;
    // Nearest-rank percentile in seconds (0 when empty).
    double percentile(double percent) const;

    // "N frames: F fps; frame time p50 A ms, p90 B ms, p99 C ms, max D ms".
    std::string summary() const;

private:
    std::vector<double> times_;
};

} // namespace app
