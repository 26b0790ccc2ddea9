#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace assetgen {

// A mono sound at the project's fixed sample rate, as floats in [-1, 1].
class Clip {
public:
    static constexpr int sampleRate = 44100;

    explicit Clip(double seconds = 0.0);

    // Fills a clip sample by sample; `sampleAt` gets the time in seconds and may keep state.
    static Clip render(double seconds, const std::function<float(double)>& sampleAt);

    std::size_t size() const { return samples_.size(); }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` scaled by `gain` starting at `atSeconds`; whatever falls past the end is dropped.
    void mix(const Clip& other, double atSeconds, float gain = 1.0f);
    void scale(float gain);
    // Multiplies every sample by `gainAt(time in seconds)`.
    void shape(const std::function<double(double)>& gainAt);
    // Scales so that the loudest sample reaches `peak`; a silent clip stays silent.
    void normalize(float peak);
    void fadeOut(double seconds);

    // A loop of `loopSeconds` made by folding everything that rings past the loop end back onto its
    // start, as if the same material played again; exact for music built from notes.
    Clip loopByWrapping(double loopSeconds) const;
    // A loop of `loopSeconds` made by crossfading the material after the loop end into its start with
    // equal power; suits stationary textures such as crowd noise. Needs `fadeSeconds` of material
    // past the loop end.
    Clip loopByCrossfade(double loopSeconds, double fadeSeconds) const;

private:
    std::vector<float> samples_;
};

} // namespace assetgen
