#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared uniform random generator; seedable so that runs repeat.
class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}

    void seed(uint32_t seed) { engine_.seed(seed); }

    // Uniform in the closed range between a and b, whichever is larger.
    float range(float a, float b);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform integer in [a, b], both ends included.
    int rangeInclusive(int a, int b);
    // Uniform in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

} // namespace engine
