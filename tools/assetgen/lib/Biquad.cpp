/*
 * Filters samples one at a time from the last two inputs and outputs, with coefficients that can
 * be recomputed between samples.
 */
#include "tools/assetgen/lib/Biquad.hpp"

#include "tools/assetgen/lib/Clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Biquad::Biquad(FilterType type, double frequencyHz, double q) : type_(type) {
    tune(frequencyHz, q);
}

void Biquad::tune(double frequencyHz, double q) {
    // The upper limit keeps the corner below half the sample rate. The q is not limited and must
    // be above zero.
    const double f = std::clamp(frequencyHz, 1.0, 0.45 * Clip::sampleRate);
    const double w = 2.0 * std::numbers::pi * f / Clip::sampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
    case FilterType::Lowpass:
        b0 = (1.0 - cosw) / 2.0;
        b1 = 1.0 - cosw;
        b2 = b0;
        break;
    case FilterType::Highpass:
        b0 = (1.0 + cosw) / 2.0;
        b1 = -(1.0 + cosw);
        b2 = b0;
        break;
    // Unity gain at the centre frequency, whatever the q.
    case FilterType::Bandpass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 lets process leave out that factor. For the lowpass, a constant input then
    // passes with gain 1.
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// The history is not cleared first, so a second clip continues from the end of the previous one.
void Biquad::apply(Clip& clip) {
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = process(clip[i]);
}

} // namespace assetgen
