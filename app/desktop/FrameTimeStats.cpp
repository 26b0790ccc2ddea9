/*
 * Turns collected frame times and CPU seconds into averages and percentiles, which summary puts on
 * one line. Times are held in seconds and shown in milliseconds, and with no frames each figure is
 * zero.
 */
#include "app/desktop/FrameTimeStats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

double FrameTimeStats::framesPerSecond() const {
    const double total = std::accumulate(times_.begin(), times_.end(), 0.0);
    return total > 0.0 ? static_cast<double>(times_.size()) / total : 0.0;
}

double FrameTimeStats::percentile(double percent) const {
    if (times_.empty()) return 0.0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: for p50 of five frames, 2.5 rounds up to 3, the item at index
    // 2. The clamp keeps 0 percent from reaching before the first.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double FrameTimeStats::cpuPerFrame() const {
    return times_.empty() ? 0.0 : cpuSeconds_ / static_cast<double>(times_.size());
}

std::string FrameTimeStats::summary() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "%zu frames: %.1f fps; frame time p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms; CPU %.2f ms a "
                  "frame",
                  times_.size(), framesPerSecond(), 1e3 * percentile(50), 1e3 * percentile(90), 1e3 * percentile(99),
                  1e3 * percentile(100), 1e3 * cpuPerFrame());
    return line;
}

} // namespace app
