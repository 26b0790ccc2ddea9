#pragma once

namespace assetgen {

enum class Waveform { Sine, Saw };

// A phase-accumulating oscillator whose frequency may change every sample (glides, vibrato, FM).
// The saw is band-limited with polyBLEP so that high notes do not alias into hiss.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform = Waveform::Sine, double phase = 0.0);

    // The next sample at `frequencyHz`, read `phaseOffset` cycles ahead of the running phase (phase
    // modulation: FM that stays in tune and never runs backwards); the phase then advances by one
    // sample.
    float next(double frequencyHz, double phaseOffset = 0.0);

private:
    Waveform waveform_;
    double phase_; // in cycles, [0, 1)
};

} // namespace assetgen
