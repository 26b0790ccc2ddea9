/*
 * Gives the level of a sound at a time in seconds, either by linear interpolation between stored
 * points or by a closed attack-and-decay formula that needs no object.
 */
#include "tools/assetgen/lib/Envelope.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

Envelope::Envelope(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}

double Envelope::at(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        // Earlier passes leave t at or past t0, so two points sharing a time never cause a
        // division by zero.
        if (t < t1) {
            const auto& [t0, v0] = points_[i - 1];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    }
    return points_.back().second;
}

double Envelope::strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

} // namespace assetgen
