/*
 * Holds a sound as float samples and offers the steps to build one: render, mix, shape, level,
 * fade and loop. Times in seconds become sample counts through one rounding helper, so equal
 * durations give equal lengths. Editing works in place, while the loop methods return a new clip.
 */
#include "tools/assetgen/lib/Clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Negative times become 0, so mixing at a negative time starts at the first sample.
std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * Clip::sampleRate)));
}

} // namespace

Clip::Clip(double seconds) : samples_(samplesFor(seconds), 0.0f) {}

Clip Clip::render(double seconds, const std::function<float(double)>& sampleAt) {
    Clip clip(seconds);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip.samples_[i] = sampleAt(static_cast<double>(i) / sampleRate);
    }
    return clip;
}

// The clip never grows: whatever runs past its end is cut off.
void Clip::mix(const Clip& other, double atSeconds, float gain) {
    const std::size_t start = samplesFor(atSeconds);
    if (start >= samples_.size()) return;
    const std::size_t count = std::min(other.size(), samples_.size() - start);
    for (std::size_t i = 0; i < count; ++i)
        samples_[start + i] += gain * other.samples_[i];
}

void Clip::scale(float gain) {
    for (float& s : samples_)
        s *= gain;
}

void Clip::shape(const std::function<double(double)>& gainAt) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] = static_cast<float>(samples_[i] * gainAt(static_cast<double>(i) / sampleRate));
    }
}

void Clip::normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent clip is left alone, which avoids dividing by zero.
    if (loudest > 0.0f) scale(peak / loudest);
}

void Clip::fadeOut(double seconds) {
    const std::size_t count = std::min(samplesFor(seconds), samples_.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the end. With four samples the factors are 0.75, 0.5, 0.25 and 0 in
        // playing order.
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

Clip Clip::loopByWrapping(double loopSeconds) const {
    Clip loop(loopSeconds);
    if (loop.size() == 0) return loop;
    // Tails are added onto the start: with a loop of 4 samples, samples 0, 4 and 8 all land on 0.
    for (std::size_t i = 0; i < samples_.size(); ++i)
        loop.samples_[i % loop.size()] += samples_[i];
    return loop;
}

Clip Clip::loopByCrossfade(double loopSeconds, double fadeSeconds) const {
    Clip loop(loopSeconds);
    const std::size_t length = loop.size();
    // The fade needs source material past the loop end. Ten samples and a loop of 8 allow at most
    // 2, and a source no longer than the loop gets none.
    const std::size_t fade = std::min(samplesFor(fadeSeconds), samples_.size() - std::min(samples_.size(), length));
    std::copy_n(samples_.begin(), std::min(length, samples_.size()), loop.samples_.begin());
    // The head fades in while the material that followed the loop end fades out, so the sample after
    // the last one is, in effect, the one that followed it in the source.
    for (std::size_t i = 0; i < fade; ++i) {
        // The squares of sine and cosine add up to 1, which keeps the power steady when the two
        // parts are unrelated, as in noise.
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2.0;
        loop.samples_[i] = static_cast<float>(samples_[i] * std::sin(x) + samples_[length + i] * std::cos(x));
    }
    return loop;
}

} // namespace assetgen
