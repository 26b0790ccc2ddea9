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
    // What a sound may be, checked before its samples are decoded: at most a minute long (the
    // longest music loop is 16 s), at most 192 kHz, and no file over 16 MiB (a minute of 48 kHz
    // stereo is 11 MiB), which is not even read. Decoded, a clip is then at most 32 MiB.
    static constexpr double kMaxSeconds = 60.0;
    static constexpr std::uint32_t kMaxSampleRate = 192000;
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;

    // Null (and an error in the log) unless there are one or two channels, a positive rate and
    // whole frames.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples);
    // Reads 16-bit PCM WAV data within the limits above; null with one warning naming the clip
    // and the fault otherwise.
    static std::shared_ptr<AudioClip> fromWavBytes(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> fromWavFile(std::string name, const std::filesystem::path& file);
    // As fromWavFile, but what it refuses gets silence, so that whatever plays it plays on; its one
    // warning says so.
    static std::shared_ptr<AudioClip> fromAssetFile(std::string name, const std::filesystem::path& file);
    // A tenth of a second of mono silence.
    static std::shared_ptr<AudioClip> silence(std::string name);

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
