#include "tools/assetgen/lib/CrowdSynth.hpp"

#include "tools/assetgen/lib/Biquad.hpp"
#include "tools/assetgen/lib/Noise.hpp"
#include "tools/assetgen/lib/Oscillator.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Slowly wandering random value with unit spread: low-passed white noise, rescaled for the
// filter's noise bandwidth.
class Wander {
public:
    Wander(Noise& noise, double rateHz)
        : noise_(noise), smooth_(FilterType::Lowpass, rateHz),
          gain_(std::sqrt(3.0 * Clip::sampleRate / (2.22 * rateHz))) {}
    double next() { return gain_ * smooth_.process(noise_.white()); }

private:
    Noise& noise_;
    Biquad smooth_;
    double gain_;
};

constexpr int retuneEvery = 64; // formant sweeps are slow; retuning per sample would only cost time

Clip voice(double seconds, const CrowdVoicing& v, Noise& noise) {
    const double pitch = noise.uniform(v.lowPitchHz, v.highPitchHz);
    const double size = noise.uniform(0.85, 1.2); // vocal tract length varies between people
    const double level = noise.uniform(0.4, 1.0);
    Oscillator glottis(Waveform::Saw, noise.uniform(0.0, 1.0));
    Biquad f1(FilterType::Bandpass, v.formant1Hz * size, 4.0);
    Biquad f2(FilterType::Bandpass, v.formant2Hz * size, 6.0);
    Biquad f3(FilterType::Bandpass, 2600.0 * size, 8.0); // the same for every vowel: the voice's presence
    Wander vibrato(noise, 5.0);
    Wander vowel(noise, 0.8);
    Wander loudness(noise, v.chatterHz > 0.0 ? v.chatterHz : 1.5);
    Clip clip(seconds);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / Clip::sampleRate;
        const double glide = std::pow(v.pitchGlide, t / seconds);
        const double drift = vowel.next();
        if (i % retuneEvery == 0) {
            // Talkers drift between vowels; shouters hold theirs.
            const double shift = 1.0 + (v.chatterHz > 0.0 ? 0.25 : 0.06) * std::clamp(drift, -2.0, 2.0);
            // A gliding crowd's vowel glides with its pitch: a groan darkens as it sinks.
            f1.tune(v.formant1Hz * size * shift * glide, 4.0);
            f2.tune(v.formant2Hz * size / shift * glide, 6.0);
        }
        const float source = glottis.next(pitch * glide * (1.0 + 0.012 * vibrato.next()));
        const double talk = loudness.next();
        // Chatter gates into syllables; a shout only swells a little.
        const double gate = v.chatterHz > 0.0 ? std::max(0.0, talk) : 0.8 + 0.2 * std::clamp(talk, -1.0, 1.0);
        const double vowelSound = f1.process(source) + 0.6 * f2.process(source) + 0.35 * f3.process(source);
        clip[i] = static_cast<float>(vowelSound * gate * level);
    }
    return clip;
}

} // namespace

Clip CrowdSynth::render(double seconds, const CrowdVoicing& voicing, std::uint32_t seed) {
    Noise noise(seed);
    Clip crowd(seconds);
    for (int i = 0; i < voicing.voices; ++i)
        crowd.mix(voice(seconds, voicing, noise), 0.0);
    // What the formants leave of the voices' fundamentals is rumble, not cheering.
    Biquad(FilterType::Highpass, 200.0).apply(crowd);
    crowd.normalize(1.0f);

    // The roar: the stadium's reverberant wash, centred on the voice band.
    Biquad low(FilterType::Highpass, 250.0);
    Biquad high(FilterType::Lowpass, 2800.0);
    Clip roar = Clip::render(seconds, [&](double) { return high.process(low.process(noise.pink())); });
    roar.normalize(1.0f);
    crowd.mix(roar, 0.0, voicing.roar);
    return crowd;
}

} // namespace assetgen
