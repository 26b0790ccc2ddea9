#pragma once

#include "tools/assetgen/lib/Clip.hpp"

#include <cstdint>

namespace assetgen {

// The struck, plucked and held tones that the effects and the music are built from.
class Instruments {
public:
    static double midiToHz(double note);

    // A body blow: a sine whose pitch falls from `startHz` to `endHz` as it dies away with time
    // constant `tau`, with `click` of a filtered noise snap on the attack (0 for a muffled blow).
    static Clip thud(double seconds, double startHz, double endHz, double tau, float click, std::uint32_t seed);
    // An electric-piano pluck (two-operator FM); `brightness` is the FM index at the attack.
    static Clip pluck(double note, double seconds, double brightness);
    // A held chord tone: three detuned saws behind a low-pass, slow attack and release.
    static Clip pad(double note, double seconds);
    // A round bass note: sine with a little filtered saw for definition.
    static Clip bass(double note, double seconds);
    // A brass-like FM tone whose brightness follows its loudness; the stingers' lead.
    static Clip brass(double note, double seconds);
    // A closed hi-hat, or with a long `tau` a crash.
    static Clip cymbal(double tau, std::uint32_t seed);
    // A snare-like clap: band-passed noise bursts over a short tone.
    static Clip clap(std::uint32_t seed);
};

} // namespace assetgen
