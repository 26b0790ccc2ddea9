#pragma once

#include <cstdint>

namespace engine {

// Stored as a plain integer in scene data, so the order is fixed: linear, then each family as in, out, in-out.
enum class EaseType : int32_t {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
};

inline constexpr int easeTypeCount = 22;

// Penner form: the value at `elapsed` of a move from `start` by `distance` lasting `duration`. Elapsed time is
// clamped to [0, duration]; a duration of 0 or less yields the end value. Every curve starts exactly at
// `start` and ends exactly at `start + distance`.
using EaseFunction = float (*)(float start, float distance, float elapsed, float duration);

float easeLinear(float start, float distance, float elapsed, float duration);
float easeInQuad(float start, float distance, float elapsed, float duration);
float easeOutQuad(float start, float distance, float elapsed, float duration);
float easeInOutQuad(float start, float distance, float elapsed, float duration);
float easeInCubic(float start, float distance, float elapsed, float duration);
float easeOutCubic(float start, float distance, float elapsed, float duration);
float easeInOutCubic(float start, float distance, float elapsed, float duration);
float easeInQuart(float start, float distance, float elapsed, float duration);
float easeOutQuart(float start, float distance, float elapsed, float duration);
float easeInOutQuart(float start, float distance, float elapsed, float duration);
float easeInQuint(float start, float distance, float elapsed, float duration);
float easeOutQuint(float start, float distance, float elapsed, float duration);
float easeInOutQuint(float start, float distance, float elapsed, float duration);
float easeInSine(float start, float distance, float elapsed, float duration);
float easeOutSine(float start, float distance, float elapsed, float duration);
float easeInOutSine(float start, float distance, float elapsed, float duration);
float easeInExpo(float start, float distance, float elapsed, float duration);
float easeOutExpo(float start, float distance, float elapsed, float duration);
float easeInOutExpo(float start, float distance, float elapsed, float duration);
float easeInCirc(float start, float distance, float elapsed, float duration);
float easeOutCirc(float start, float distance, float elapsed, float duration);
float easeInOutCirc(float start, float distance, float elapsed, float duration);

// The function for an `EaseType` stored as an integer; nullptr for anything outside 0 … 21.
EaseFunction easeFunction(int selector);

// The curve on [0, 1]: 0 at t01 = 0, 1 at t01 = 1, t01 clamped to that range. A value outside the
// enumeration eases linearly.
float ease(EaseType type, float t01);

} // namespace engine
