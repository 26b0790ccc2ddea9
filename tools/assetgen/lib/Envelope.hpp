#pragma once

#include <utility>
#include <vector>

namespace assetgen {

// Amplitude shapes over time in seconds.
class Envelope {
public:
    // Straight segments through (time, level) points in time order; before the first point the level
    // is the first level, after the last it holds the last level.
    explicit Envelope(std::vector<std::pair<double, double>> points);

    double at(double t) const;

    // A struck sound: a short linear rise over `attack`, then an exponential fall with time constant
    // `tau`. Zero before 0.
    static double strike(double t, double attack, double tau);

private:
    std::vector<std::pair<double, double>> points_;
};

} // namespace assetgen
