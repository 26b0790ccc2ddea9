/*
 * Generates sine or saw samples one at a time from a running phase. Each call reads the waveform
 * at the offset phase, then advances the stored phase, so calls must be made in sample order.
 */
#include "tools/assetgen/lib/Oscillator.hpp"

#include "tools/assetgen/lib/Clip.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Smooths the step of a naive waveform at phase 0 over one sample on each side.
double polyBlep(double phase, double step) {
    // The saw jumps from 1 to -1 at the wrap; the correction nears 1 just before it and is -1 at
    // phase 0, so both sides meet at 0. A zero step takes neither branch, which avoids dividing by
    // it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Waveform waveform, double phase) : waveform_(waveform), phase_(phase - std::floor(phase)) {}

float Oscillator::next(double frequencyHz, double phaseOffset) {
    // A negative frequency advances the phase forwards, and polyBlep relies on a step that is not
    // negative.
    const double step = std::abs(frequencyHz) / Clip::sampleRate;
    const double phase = phase_ + phaseOffset - std::floor(phase_ + phaseOffset);
    double value = 0.0;
    switch (waveform_) {
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * phase);
        break;
    case Waveform::Saw:
        value = 2.0 * phase - 1.0 - polyBlep(phase, step);
        break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

} // namespace assetgen
