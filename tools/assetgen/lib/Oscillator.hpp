#pragma once

namespace assetgen {

enum class Waveform { Sine, Saw, Square, Triangle };

// A phase-accumulating oscillator whose frequency may change every sample (glides, vibrato, FM).
// Saw and square are band-limited with polyBLEP so that high notes do not alias into hiss.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform = Waveform::Sine, double phase = 0.0);

    // The next sample at `frequencyHz`; the phase then advances by one sample.
    float next(double frequencyHz);

private:
    Waveform waveform_;
    double phase_; // in cycles, [0, 1)
};

} // namespace assetgen
