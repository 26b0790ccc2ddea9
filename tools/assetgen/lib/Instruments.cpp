/*
 * Synthesizes single notes and percussion hits by combining oscillators, filtered noise and
 * envelopes in a function that is run for each sample. Every call builds its own oscillators,
 * filters and noise, and the functions advance them as they go, so they rely on Clip::render
 * asking for samples in time order. The note-based sounds render past the requested length to make
 * room for their release.
 */
#include "tools/assetgen/lib/Instruments.hpp"

#include "tools/assetgen/lib/Biquad.hpp"
#include "tools/assetgen/lib/Envelope.hpp"
#include "tools/assetgen/lib/Noise.hpp"
#include "tools/assetgen/lib/Oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// A held note: rise over `attack`, hold until `seconds`, then fall over `release`.
Envelope held(double seconds, double attack, double release) {
    // The level sinks from 1 to 0.8 during the hold. The points are in time order only if seconds
    // is at least attack, which for pad means 0.35 seconds.
    return Envelope({{0.0, 0.0}, {attack, 1.0}, {seconds, 0.8}, {seconds + release, 0.0}});
}

} // namespace

double Instruments::midiToHz(double note) {
    // Note 69 is 440 Hz and 12 steps double the pitch, so 57 gives 220 Hz and 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Clip Instruments::thud(double seconds, double startHz, double endHz, double tau, float click, std::uint32_t seed) {
    Oscillator body;
    Noise noise(seed);
    Biquad snap(FilterType::Lowpass, 2500.0);
    Clip clip = Clip::render(seconds, [&](double t) {
        // The drop has a time constant of 25 ms: from 150 to 50 Hz, the pitch is about 87 Hz after
        // 25 ms.
        const double pitch = endHz + (startHz - endHz) * std::exp(-t / 0.025);
        const double tone = body.next(pitch) * Envelope::strike(t, 0.002, tau);
        const double crack = snap.process(noise.white()) * Envelope::strike(t, 0.0005, 0.006);
        return static_cast<float>(tone + click * crack);
    });
    // Whatever is left of the decay must not stop dead: that would click.
    clip.fadeOut(seconds / 4.0);
    return clip;
}

Clip Instruments::pluck(double note, double seconds, double brightness) {
    const double f = midiToHz(note);
    Oscillator carrier;
    Oscillator modulator;
    return Clip::render(seconds + 0.6, [&](double t) {
        // The index decays faster than the loudness below, 0.12 against 0.45 seconds, so the note
        // starts bright and rings on mellow.
        const double index = brightness * Envelope::strike(t, 0.001, 0.12);
        const double fm = carrier.next(f, index * modulator.next(2.0 * f) / (2.0 * std::numbers::pi));
        // The extra 0.6 seconds span 7.5 time constants of this release, which brings the gate
        // down to about 0.0006 by the end.
        const double gate = t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.08);
        return static_cast<float>(fm * Envelope::strike(t, 0.003, 0.45) * gate);
    });
}

Clip Instruments::pad(double note, double seconds) {
    const double f = midiToHz(note);
    Oscillator saws[3] = {Oscillator(Waveform::Saw, 0.0), Oscillator(Waveform::Saw, 0.31),
                          Oscillator(Waveform::Saw, 0.67)};
    // The outer saws lie about 7 cents above and below the note, so the three beat slowly against
    // each other.
    const double detune[3] = {1.0, 1.0041, 0.9959};
    Biquad warmth(FilterType::Lowpass, 1600.0, 0.6);
    const Envelope envelope = held(seconds, 0.35, 0.6);
    return Clip::render(seconds + 0.6, [&](double t) {
        double sum = 0.0;
        for (int i = 0; i < 3; ++i)
            sum += saws[i].next(f * detune[i]);
        return static_cast<float>(warmth.process(static_cast<float>(sum / 3.0)) * envelope.at(t));
    });
}

Clip Instruments::bass(double note, double seconds) {
    const double f = midiToHz(note);
    Oscillator fundamental;
    Oscillator edge(Waveform::Saw);
    Biquad tone(FilterType::Lowpass, 700.0);
    const Envelope envelope = held(seconds, 0.005, 0.04);
    return Clip::render(seconds + 0.04, [&](double t) {
        const double s = fundamental.next(f) + 0.35 * tone.process(edge.next(f));
        // The last factor starts at 1 and settles at 0.75, which accents the attack.
        return static_cast<float>(s * envelope.at(t) * (0.75 + 0.25 * std::exp(-t / 0.15)));
    });
}

Clip Instruments::brass(double note, double seconds) {
    const double f = midiToHz(note);
    Oscillator carrier;
    Oscillator modulator;
    // The points stay in time order only for notes of at least 0.12 seconds.
    const Envelope envelope({{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.8}, {seconds, 0.7}, {seconds + 0.25, 0.0}});
    return Clip::render(seconds + 0.25, [&](double t) {
        const double level = envelope.at(t);
        // The vibrato fades in over the first quarter second, so the attack stays steady in pitch.
        const double vibrato = 1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * 5.5 * t) * std::min(1.0, t * 4.0);
        const double fm =
            carrier.next(f * vibrato, 2.2 * level * modulator.next(f * vibrato) / (2.0 * std::numbers::pi));
        return static_cast<float>(fm * level);
    });
}

Clip Instruments::cymbal(double tau, std::uint32_t seed) {
    Noise noise(seed);
    Biquad air(FilterType::Highpass, 6500.0);
    Biquad sizzle(FilterType::Bandpass, 9000.0, 1.5);
    // Six time constants take the strike down to about 0.0025 of its peak, and the fade over the
    // last one removes the rest.
    Clip clip = Clip::render(tau * 6.0, [&](double t) {
        const float n = noise.white();
        return static_cast<float>((air.process(n) + 0.5 * sizzle.process(n)) * Envelope::strike(t, 0.0005, tau));
    });
    clip.fadeOut(tau);
    return clip;
}

Clip Instruments::clap(std::uint32_t seed) {
    Noise noise(seed);
    Biquad band(FilterType::Bandpass, 1700.0, 1.2);
    Oscillator shell;
    // Envelope::strike is zero for negative times, which holds the second and third bursts back
    // until 11 and 22 ms. The third decays more slowly and forms the tail.
    Clip clip = Clip::render(0.25, [&](double t) {
        // Three quick bursts then the tail: many hands a few milliseconds apart.
        const double bursts = Envelope::strike(t, 0.0005, 0.004) + Envelope::strike(t - 0.011, 0.0005, 0.004) +
                              Envelope::strike(t - 0.022, 0.0005, 0.05);
        const double tone = shell.next(190.0) * Envelope::strike(t, 0.001, 0.03);
        return static_cast<float>(band.process(noise.white()) * bursts * 2.0 + 0.4 * tone);
    });
    clip.fadeOut(0.06);
    return clip;
}

} // namespace assetgen
