#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono or stereo float samples in -1..1, interleaved by frame.
class AudioClip {
public:
    // Null (and an error in the log) unless there are one or two channels, a positive rate and
    // whole frames.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples);
    // Reads 16-bit PCM WAV data; null with a warning naming the clip and the fault otherwise.
    static std::shared_ptr<AudioClip> fromWavBytes(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> fromWavFile(std::string name, const std::filesystem::path& file);

    // The resource path it was loaded from ("Sound/shoot"), or the name it was made with.
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(frameCount()) / sampleRate_); }
    float sample(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
    }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

} // namespace engine
