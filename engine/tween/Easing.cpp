/*
 * Maps elapsed time to an eased value for a set of curve families. Each public function picks a
 * shape at compile time and hands it to one shared helper, which turns the elapsed time into a
 * fraction from 0 to 1, runs the shape and scales the result onto the move. The shapes therefore
 * rely on that helper for their input range. Callers holding a stored number get the matching
 * function from a table, and the normalized form goes through the same table.
 */
#include "engine/tween/Easing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Each family is written once as its "in" shape on [0, 1]; "out" and "in-out" are derived from it, which gives
// exactly the classic Penner out and in-out formulas.
using Shape = float (*)(float);

constexpr float halfPi = 1.57079632679489661923f;

float straight(float t) {
    return t;
}

// The result already holds t to the first power, so the loop multiplies Power - 1 times: for Power
// 3 and t = 0.5 it goes 0.5, 0.25, 0.125.
template <int Power>
float powerIn(float t) {
    float result = t;
    for (int i = 1; i < Power; ++i) {
        result *= t;
    }
    return result;
}

float sineIn(float t) {
    return 1.0f - std::cos(t * halfPi);
}

// The classic 2^(10(t-1)) is 2^-10 rather than 0 at the start; the start is pinned so the curve begins exactly.
float expoIn(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}

// Needs t within [-1, 1], since a larger one would put a negative number under the root and give
// NaN. At t = 0.6 the result is 1 - sqrt(0.64) = 0.2.
float circIn(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

// Runs the shape backwards and flips it, so a slow start becomes a slow end: with powerIn<2> at t
// = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
template <Shape In>
float outOf(float t) {
    return 1.0f - In(1.0f - t);
}

// The first half is the shape at half size, the second its point reflection. With powerIn<2>, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
template <Shape In>
float inOutOf(float t) {
    return t < 0.5f ? 0.5f * In(2.0f * t) : 1.0f - 0.5f * In(2.0f - 2.0f * t);
}

template <Shape Curve>
float penner(float start, float distance, float elapsed, float duration) {
    // Written as a negation so that a NaN duration also lands here, along with zero and negative
    // ones, before the clamp and the division.
    if (!(duration > 0.0f)) {
        return start + distance;
    }
    return start + distance * Curve(std::clamp(elapsed, 0.0f, duration) / duration);
}

} // namespace

float easeLinear(float start, float distance, float elapsed, float duration) {
    return penner<straight>(start, distance, elapsed, duration);
}
float easeInQuad(float start, float distance, float elapsed, float duration) {
    return penner<powerIn<2>>(start, distance, elapsed, duration);
}
float easeOutQuad(float start, float distance, float elapsed, float duration) {
    return penner<outOf<powerIn<2>>>(start, distance, elapsed, duration);
}
float easeInOutQuad(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<powerIn<2>>>(start, distance, elapsed, duration);
}
float easeInCubic(float start, float distance, float elapsed, float duration) {
    return penner<powerIn<3>>(start, distance, elapsed, duration);
}
float easeOutCubic(float start, float distance, float elapsed, float duration) {
    return penner<outOf<powerIn<3>>>(start, distance, elapsed, duration);
}
float easeInOutCubic(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<powerIn<3>>>(start, distance, elapsed, duration);
}
float easeInQuart(float start, float distance, float elapsed, float duration) {
    return penner<powerIn<4>>(start, distance, elapsed, duration);
}
float easeOutQuart(float start, float distance, float elapsed, float duration) {
    return penner<outOf<powerIn<4>>>(start, distance, elapsed, duration);
}
float easeInOutQuart(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<powerIn<4>>>(start, distance, elapsed, duration);
}
float easeInQuint(float start, float distance, float elapsed, float duration) {
    return penner<powerIn<5>>(start, distance, elapsed, duration);
}
float easeOutQuint(float start, float distance, float elapsed, float duration) {
    return penner<outOf<powerIn<5>>>(start, distance, elapsed, duration);
}
float easeInOutQuint(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<powerIn<5>>>(start, distance, elapsed, duration);
}
float easeInSine(float start, float distance, float elapsed, float duration) {
    return penner<sineIn>(start, distance, elapsed, duration);
}
float easeOutSine(float start, float distance, float elapsed, float duration) {
    return penner<outOf<sineIn>>(start, distance, elapsed, duration);
}
float easeInOutSine(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<sineIn>>(start, distance, elapsed, duration);
}
float easeInExpo(float start, float distance, float elapsed, float duration) {
    return penner<expoIn>(start, distance, elapsed, duration);
}
// The pinned start of expoIn becomes an exact end here: at t = 1 the result is 1 - expoIn(0) = 1.
float easeOutExpo(float start, float distance, float elapsed, float duration) {
    return penner<outOf<expoIn>>(start, distance, elapsed, duration);
}
float easeInOutExpo(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<expoIn>>(start, distance, elapsed, duration);
}
float easeInCirc(float start, float distance, float elapsed, float duration) {
    return penner<circIn>(start, distance, elapsed, duration);
}
float easeOutCirc(float start, float distance, float elapsed, float duration) {
    return penner<outOf<circIn>>(start, distance, elapsed, duration);
}
float easeInOutCirc(float start, float distance, float elapsed, float duration) {
    return penner<inOutOf<circIn>>(start, distance, elapsed, duration);
}

EaseFunction easeFunction(int selector) {
    // Indexed by EaseType.
    static constexpr std::array<EaseFunction, easeTypeCount> functions{
        easeLinear,     easeInQuad,  easeOutQuad,  easeInOutQuad,  easeInCubic, easeOutCubic,
        easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
        easeInOutQuint, easeInSine,  easeOutSine,  easeInOutSine,  easeInExpo,  easeOutExpo,
        easeInOutExpo,  easeInCirc,  easeOutCirc,  easeInOutCirc,
    };
    // Must come before the cast to size_t, which would turn a negative selector into a huge index.
    if (selector < 0 || selector >= easeTypeCount) {
        return nullptr;
    }
    return functions[static_cast<size_t>(selector)];
}

// With start 0, distance 1 and duration 1, the result is the bare curve value, and t01 gets its
// clamping from penner.
float ease(EaseType type, float t01) {
    const EaseFunction function = easeFunction(static_cast<int>(type));
    return (function != nullptr ? function : easeLinear)(0.0f, 1.0f, t01, 1.0f);
}

} // namespace engine
