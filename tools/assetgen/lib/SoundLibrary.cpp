#include "tools/assetgen/lib/SoundLibrary.hpp"

#include "tools/assetgen/lib/Biquad.hpp"
#include "tools/assetgen/lib/CrowdSynth.hpp"
#include "tools/assetgen/lib/Envelope.hpp"
#include "tools/assetgen/lib/Instruments.hpp"
#include "tools/assetgen/lib/MusicComposer.hpp"
#include "tools/assetgen/lib/Noise.hpp"
#include "tools/assetgen/lib/Oscillator.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float effectPeak = 0.9f;
constexpr double effectTail = 0.05; // every effect fades out over its last 50 ms so none ends in a click

double cycles(double hz, double t) {
    return 2.0 * std::numbers::pi * hz * t;
}

// A burst of noise through one filter, shaped by a strike envelope.
Clip filteredBurst(double seconds, FilterType type, double hz, double q, double attack, double tau,
                   std::uint32_t seed) {
    Noise noise(seed);
    Biquad filter(type, hz, q);
    Clip clip = Clip::render(seconds, [&](double t) {
        return static_cast<float>(filter.process(noise.white()) * Envelope::strike(t, attack, tau));
    });
    clip.fadeOut(seconds / 4.0);
    return clip;
}

Clip finished(Clip clip) {
    clip.normalize(effectPeak);
    clip.fadeOut(effectTail);
    return clip;
}

// A short fanfare: the notes rise one after another into a held chord, brass over bell plucks.
Clip stinger(const std::vector<double>& run, double spacing, const std::vector<double>& chord, double hold) {
    Clip clip(run.size() * spacing + hold + 0.8);
    for (std::size_t i = 0; i < run.size(); ++i) {
        clip.mix(Instruments::brass(run[i], spacing * 1.2), i * spacing, 0.5f);
        clip.mix(Instruments::pluck(run[i] + 12.0, spacing, 3.0), i * spacing, 0.35f);
    }
    const double chordAt = run.size() * spacing;
    for (double note : chord) {
        clip.mix(Instruments::brass(note, hold), chordAt, 0.4f);
        clip.mix(Instruments::pluck(note + 12.0, hold, 2.5), chordAt, 0.25f);
    }
    return clip;
}

} // namespace

const std::vector<SoundLibrary::Entry>& SoundLibrary::catalogue() {
    static const std::vector<Entry> entries = {
        {"Sound/shoot", &shoot},
        {"Sound/goalkeeper_catch", &goalkeeperCatch},
        {"Sound/whistle", &whistle},
        {"Sound/crowd_goal", &crowdGoal},
        {"Sound/crowd_out", &crowdOut},
        {"Sound/button", &button},
        {"Sound/ball_hit_bar", &ballHitBar},
        {"Sound/ball_hit_net", &ballHitNet},
        {"Sound/ball_hit_player_wall", &ballHitPlayerWall},
        {"Sound/ball_hit_goal_signal", &goalSignal},
        {"Sound/ball_hit_goal_extra_signal", &goalExtraSignal},
        {"Sound/BG_crowd", &crowdAmbience},
        {"Sound/BG_Football_Menu", &MusicComposer::menuLoop},
        {"Sound/BG_Football_Fast", &MusicComposer::fastLoop},
    };
    return entries;
}

Clip SoundLibrary::shoot() {
    // A boot on a pumped ball: a deep, fast-falling thump under the crack of leather on leather.
    Clip clip = Instruments::thud(0.4, 190.0, 60.0, 0.07, 0.4f, 11);
    clip.mix(filteredBurst(0.06, FilterType::Bandpass, 2200.0, 0.8, 0.0003, 0.005, 12), 0.0, 6.0f);
    return finished(clip);
}

Clip SoundLibrary::goalkeeperCatch() {
    // Palms slap the ball, the fingers close a moment later, then the gloves squeeze the leather.
    Clip clip = filteredBurst(0.45, FilterType::Bandpass, 1400.0, 0.8, 0.0008, 0.018, 21);
    clip.mix(filteredBurst(0.3, FilterType::Bandpass, 1100.0, 0.9, 0.0008, 0.012, 22), 0.028, 0.45f);
    clip.mix(Instruments::thud(0.4, 150.0, 85.0, 0.04, 0.0f, 23), 0.0, 0.2f);
    Noise noise(24);
    Biquad rustle(FilterType::Bandpass, 3000.0, 1.0);
    const Envelope squeeze({{0.05, 0.0}, {0.1, 0.12}, {0.3, 0.0}});
    clip.mix(
        Clip::render(0.35, [&](double t) { return static_cast<float>(rustle.process(noise.white()) * squeeze.at(t)); }),
        0.0);
    return finished(clip);
}

Clip SoundLibrary::whistle() {
    // A pea whistle: a tone near 2.9 kHz that the rattling pea chops and bends about 30 times a
    // second, with breath noise around the tone.
    Oscillator tone;
    Oscillator overtone;
    Noise noise(31);
    Biquad breath(FilterType::Bandpass, 2900.0, 6.0);
    const Envelope blow({{0.0, 0.0}, {0.03, 1.0}, {0.85, 0.9}, {1.0, 0.0}});
    return finished(Clip::render(1.05, [&](double t) {
        const double rate = 29.0 + 3.0 * std::sin(cycles(0.7, t));
        const double pea = std::sin(cycles(rate, t));
        const double pitch = 2900.0 + 140.0 * pea;
        const double chop = 1.0 - 0.5 * (0.5 + 0.5 * pea);
        const double s = tone.next(pitch) + 0.08 * overtone.next(2.0 * pitch) + 0.35 * breath.process(noise.white());
        return static_cast<float>(s * chop * blow.at(t));
    }));
}

Clip SoundLibrary::crowdGoal() {
    // The crowd jumps up shouting "ah" at once, the roar swells on to its top and slowly settles.
    CrowdVoicing v;
    v.voices = 40;
    v.lowPitchHz = 180.0;
    v.highPitchHz = 480.0;
    v.formant1Hz = 750.0;
    v.formant2Hz = 1250.0;
    v.pitchGlide = 1.08;
    v.roar = 0.6f;
    Clip clip = CrowdSynth::render(4.5, v, 41);
    const Envelope swell({{0.0, 0.2}, {0.15, 0.75}, {0.5, 0.8}, {1.4, 1.0}, {3.0, 0.85}, {4.5, 0.0}});
    clip.shape([&](double t) { return swell.at(t); });
    return finished(clip);
}

Clip SoundLibrary::crowdOut() {
    // A near miss: a groaning "ooh" whose pitch sinks as it fades.
    CrowdVoicing v;
    v.voices = 36;
    v.lowPitchHz = 150.0;
    v.highPitchHz = 360.0;
    v.formant1Hz = 330.0;
    v.formant2Hz = 800.0;
    v.pitchGlide = 0.8;
    v.roar = 0.35f;
    Clip clip = CrowdSynth::render(2.4, v, 51);
    const Envelope groan({{0.0, 0.0}, {0.25, 1.0}, {0.9, 0.85}, {2.4, 0.0}});
    clip.shape([&](double t) { return groan.at(t); });
    return finished(clip);
}

Clip SoundLibrary::button() {
    // A crisp tick with a tiny pitched body, short enough not to get in the way of the music.
    Clip clip = filteredBurst(0.08, FilterType::Highpass, 2500.0, 0.7, 0.0002, 0.0015, 61);
    Oscillator body;
    clip.mix(Clip::render(0.08,
                          [&](double t) {
                              return static_cast<float>(0.7 * body.next(1750.0) * Envelope::strike(t, 0.001, 0.012));
                          }),
             0.0);
    return finished(clip);
}

Clip SoundLibrary::ballHitBar() {
    // The ball rings the aluminium post: the inharmonic modes of a free bar, each dying at its own
    // rate, a pair of them slightly detuned so the ring beats.
    const double ratios[] = {1.0, 2.756, 5.404, 8.933};
    const double levels[] = {1.0, 0.65, 0.4, 0.25};
    const double taus[] = {0.9, 0.5, 0.3, 0.15};
    Oscillator modes[4];
    Oscillator beat;
    Clip clip = Clip::render(2.2, [&](double t) {
        double s = 0.5 * beat.next(621.5) * Envelope::strike(t, 0.001, 0.9);
        for (int i = 0; i < 4; ++i)
            s += levels[i] * modes[i].next(620.0 * ratios[i]) * Envelope::strike(t, 0.001, taus[i]);
        return static_cast<float>(s);
    });
    clip.mix(Instruments::thud(0.15, 220.0, 110.0, 0.02, 0.6f, 71), 0.0, 0.8f);
    return finished(clip);
}

Clip SoundLibrary::ballHitNet() {
    // The ball bellies the net: a swish whose band slides down as the mesh slows it, over a soft bump.
    Noise noise(81);
    Biquad swish(FilterType::Bandpass, 4000.0, 2.0);
    Biquad soft(FilterType::Lowpass, 8000.0);
    const Envelope rush({{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.7}, {0.6, 0.0}});
    Clip clip(0.65);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / Clip::sampleRate;
        if (i % 64 == 0) swish.tune(1200.0 + 2800.0 * std::exp(-t / 0.15), 2.0);
        clip[i] = static_cast<float>(soft.process(swish.process(noise.white())) * rush.at(t));
    }
    clip.mix(Instruments::thud(0.3, 120.0, 70.0, 0.04, 0.0f, 82), 0.0, 0.3f);
    return finished(clip);
}

Clip SoundLibrary::ballHitPlayerWall() {
    // The ball hits a body: low, short and soft, no snap.
    Clip clip = Instruments::thud(0.35, 115.0, 62.0, 0.055, 0.0f, 91);
    clip.mix(filteredBurst(0.1, FilterType::Lowpass, 350.0, 0.7, 0.001, 0.03, 92), 0.0, 1.2f);
    return finished(clip);
}

Clip SoundLibrary::goalSignal() {
    // C major, rising: C5 E5 G5 into a C6 chord.
    return finished(stinger({72, 76, 79}, 0.09, {72, 76, 79, 84}, 0.8));
}

Clip SoundLibrary::goalExtraSignal() {
    // The bigger one: two octaves of arpeggio into a chord with the added ninth, and a crash.
    Clip clip = stinger({67, 72, 76, 79, 84, 88}, 0.075, {72, 76, 79, 84, 86, 91}, 1.4);
    clip.mix(Instruments::cymbal(0.4, 101), 6 * 0.075, 0.35f);
    return finished(clip);
}

Clip SoundLibrary::crowdAmbience() {
    // The stadium between kicks: many people talking over a low roar, as a seamless 8 s loop.
    CrowdVoicing v;
    v.voices = 48;
    v.chatterHz = 3.5;
    v.roar = 0.8f;
    Clip clip = CrowdSynth::render(8.5, v, 111).loopByCrossfade(8.0, 0.5);
    clip.normalize(0.7f);
    return clip;
}

} // namespace assetgen
