#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace modelstest {

// Assembles RIFF/WAVE bytes chunk by chunk, so tests can write both proper files and broken ones.
class WavBuilder {
public:
    WavBuilder& format(std::uint16_t tag, std::uint16_t channels, std::uint32_t sampleRate,
                       std::uint16_t bitsPerSample);
    WavBuilder& samples(const std::vector<std::int16_t>& values);
    WavBuilder& chunk(std::string_view id, const std::vector<std::uint8_t>& body);

    std::vector<std::uint8_t> bytes() const;
    void writeTo(const std::filesystem::path& file) const;

    // A mono or stereo 16-bit PCM file in one call.
    static WavBuilder pcm16(std::uint16_t channels, std::uint32_t sampleRate, const std::vector<std::int16_t>& values);

private:
    std::vector<std::uint8_t> chunks_;
};

} // namespace modelstest
