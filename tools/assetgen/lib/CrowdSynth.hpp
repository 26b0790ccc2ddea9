#pragma once

#include "tools/assetgen/lib/Clip.hpp"

#include <cstdint>

namespace assetgen {

// How a stadium crowd sounds at one moment: how many voices, their pitch and vowel, whether they
// chatter or hold a shout, and how much broadband roar sits underneath.
struct CrowdVoicing {
    int voices = 32;
    double lowPitchHz = 120.0;
    double highPitchHz = 320.0;
    double formant1Hz = 650.0; // the vowel: "ah" is about 700/1200, "ooh" about 320/800
    double formant2Hz = 1200.0;
    double pitchGlide = 1.0; // pitch ratio reached by the end (below 1 for a groan)
    double chatterHz = 0.0;  // syllable rate of talk; 0 for a sustained shout
    float roar = 0.5;        // pink-noise roar relative to the voices
};

// Many formant-filtered voices over pink noise: the one crowd model behind the cheer, the groan and
// the ambience.
class CrowdSynth {
public:
    static Clip render(double seconds, const CrowdVoicing& voicing, std::uint32_t seed);
};

} // namespace assetgen
