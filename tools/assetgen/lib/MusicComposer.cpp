/*
 * Turns a chord chart into a looping piece of music. The render method derives its timing from the
 * tempo, then walks the bars and mixes pad, bass, arpeggio and optional drums into one clip at
 * their start times. That clip is longer than the loop so late notes can ring, and the tail is
 * folded back before the level is set. The two named loops only fill in an Arrangement and hand it
 * to render.
 */
#include "tools/assetgen/lib/MusicComposer.hpp"

#include "tools/assetgen/lib/Instruments.hpp"

#include <array>

namespace assetgen {

namespace {

constexpr double ringOut = 1.5; // how long the last notes may sound past the loop end before folding

// Up and down the chord with the root an octave higher at the top.
double arpeggioNote(const std::vector<double>& chord, int step) {
    constexpr std::array<int, 6> pattern = {0, 1, 2, 3, 2, 1};
    const int index = pattern[static_cast<std::size_t>(step) % pattern.size()];
    // With a triad, position 3 lies past the chord and becomes the root two octaves up: {60, 64,
    // 67} plays 72, 76, 79, 84, 79, 76, then repeats.
    return index < static_cast<int>(chord.size()) ? chord[static_cast<std::size_t>(index)] + 12.0
                                                  : chord.front() + 24.0;
}

void addDrums(Clip& music, double barStart, double beat, int bar) {
    for (int b = 0; b < 4; ++b) {
        const double at = barStart + b * beat;
        // Seeds count on beat by beat, so no two hits of one drum share a seed; the three ranges
        // stay apart for up to 25 bars.
        music.mix(Instruments::thud(0.3, 150.0, 48.0, 0.07, 0.25f, static_cast<std::uint32_t>(500 + bar * 4 + b)), at,
                  0.55f);
        music.mix(Instruments::cymbal(0.03, static_cast<std::uint32_t>(600 + bar * 4 + b)), at + beat / 2.0, 0.15f);
        if (b % 2 == 1) music.mix(Instruments::clap(static_cast<std::uint32_t>(700 + bar * 4 + b)), at, 0.3f);
    }
}

} // namespace

Clip MusicComposer::render(const Arrangement& arrangement) {
    const double beat = 60.0 / arrangement.bpm;
    const double barLength = 4.0 * beat;
    const double loopLength = barLength * static_cast<double>(arrangement.bars.size());
    Clip music(loopLength + ringOut);
    // Runs on across bars instead of restarting: with 8 notes a bar and a 6-step pattern, the
    // second bar begins at position 8 % 6 = 2.
    int arpeggioStep = 0;
    for (std::size_t bar = 0; bar < arrangement.bars.size(); ++bar) {
        const auto& chord = arrangement.bars[bar];
        const double start = barLength * static_cast<double>(bar);
        for (double note : chord)
            music.mix(Instruments::pad(note, barLength), start, 0.22f);

        const double bassStep = barLength / arrangement.bassPerBar;
        for (int i = 0; i < arrangement.bassPerBar; ++i) {
            // On busy bass lines every other note jumps up an octave.
            const double octave = arrangement.bassPerBar > 4 && i % 2 == 1 ? 12.0 : 0.0;
            music.mix(Instruments::bass(chord.front() - 24.0 + octave, bassStep * 0.85), start + i * bassStep, 0.5f);
        }

        const double arpeggioStepLength = barLength / arrangement.arpeggioPerBar;
        for (int i = 0; i < arrangement.arpeggioPerBar; ++i) {
            music.mix(Instruments::pluck(arpeggioNote(chord, arpeggioStep++), arpeggioStepLength, 1.6),
                      start + i * arpeggioStepLength, 0.28f);
        }
        if (arrangement.drums) addDrums(music, start, beat, static_cast<int>(bar));
    }
    // Normalising has to follow the fold, since the tail added onto the start can raise the peak.
    Clip loop = music.loopByWrapping(loopLength);
    loop.normalize(0.8f);
    return loop;
}

Clip MusicComposer::menuLoop() {
    Arrangement a;
    a.bpm = 120.0;
    a.bars = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {53, 57, 60}}; // C, G/B, Am, F
    a.bassPerBar = 2;
    a.arpeggioPerBar = 8;
    return render(a);
}

Clip MusicComposer::fastLoop() {
    Arrangement a;
    a.bpm = 150.0;
    a.bars = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}; // Am, F, C, G
    a.bassPerBar = 8;
    a.arpeggioPerBar = 16;
    a.drums = true;
    return render(a);
}

} // namespace assetgen
