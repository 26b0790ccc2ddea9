/*
 * Draws from one seeded engine, so results repeat only when the calls also come in the same order.
 */
#include "engine/core/Random.hpp"

#include <algorithm>

namespace engine {

float Random::range(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    // 24 random bits over 2^24 - 1 reaches both ends exactly.
    const float u = static_cast<float>(engine_() >> 8) / static_cast<float>((1u << 24) - 1u);
    // Rounding in the sum could step just past an end, hence the clamp.
    return std::clamp(lo + (hi - lo) * u, lo, hi);
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    return rangeInclusive(minInclusive, maxExclusive - 1);
}

int Random::rangeInclusive(int a, int b) {
    std::uniform_int_distribution<int> dist(std::min(a, b), std::max(a, b));
    return dist(engine_);
}

} // namespace engine
