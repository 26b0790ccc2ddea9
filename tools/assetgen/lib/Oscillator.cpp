#include "tools/assetgen/lib/Oscillator.hpp"

#include "tools/assetgen/lib/Clip.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Smooths the step of a naive waveform at phase 0 over one sample on each side.
double polyBlep(double phase, double step) {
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

float Oscillator::next(double frequencyHz) {
    const double step = std::abs(frequencyHz) / Clip::sampleRate;
    double value = 0.0;
    switch (waveform_) {
    case Waveform::Sine: value = std::sin(2.0 * std::numbers::pi * phase_); break;
    case Waveform::Saw: value = 2.0 * phase_ - 1.0 - polyBlep(phase_, step); break;
    case Waveform::Square: {
        const double half = phase_ + 0.5 - std::floor(phase_ + 0.5);
        value = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, step) - polyBlep(half, step);
        break;
    }
    case Waveform::Triangle: value = 1.0 - 4.0 * std::abs(phase_ - 0.5); break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

} // namespace assetgen
