#pragma once

namespace assetgen {

class Clip;

enum class FilterType { Lowpass, Highpass, Bandpass };

// A second-order filter (RBJ cookbook). `tune` changes the corner while keeping the state, so a
// filter can sweep during a sound without clicks.
class Biquad {
public:
    Biquad(FilterType type, double frequencyHz, double q = 0.7071);

    void tune(double frequencyHz, double q);
    float process(float x);
    void apply(Clip& clip);

private:
    FilterType type_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace assetgen
