#pragma once

#include <cstdint>
#include <random>

namespace assetgen {

// Seeded noise and random draws. The numbers come straight from the engine's raw output (not from
// the standard distributions, whose results differ between library versions) so that a seed gives
// the same assets everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    double uniform(double low, double high);
    // White noise, uniform in [-1, 1].
    float white();
    // Pink (-3 dB/octave) noise, roughly in [-1, 1]; the natural base for crowd roar and wind.
    float pink();

private:
    std::mt19937 engine_;
    double pinkState_[7] = {};
};

} // namespace assetgen
