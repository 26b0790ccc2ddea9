#pragma once

#include "tools/assetgen/lib/Clip.hpp"

#include <vector>

namespace assetgen {

// What a music loop plays: one chord per 4/4 bar and how busy each part is.
struct Arrangement {
    double bpm = 120.0;
    std::vector<std::vector<double>> bars; // MIDI notes of each bar's chord, lowest first
    int bassPerBar = 2;                    // bass notes in a bar, on the chord's root
    int arpeggioPerBar = 8;                // arpeggio notes in a bar, up and down the chord
    bool drums = false;
};

// The menu music: chords on a pad, a bass line, a plucked arpeggio and optionally drums, folded
// into a loop whose end runs straight into its start.
class MusicComposer {
public:
    static Clip render(const Arrangement& arrangement);

    // Calm: I–V–vi–IV in C at 120 bpm, 8 s.
    static Clip menuLoop();
    // Driving: vi–IV–I–V at 150 bpm with drums, 6.4 s.
    static Clip fastLoop();
};

} // namespace assetgen
