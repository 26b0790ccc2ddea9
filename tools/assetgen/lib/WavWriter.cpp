/*
 * Assembles a complete WAV image in memory, a 44-byte header followed by the samples, and writes
 * it to disk in one call. The header needs the data size up front, so that is computed from the
 * clip before anything is appended.
 */
#include "tools/assetgen/lib/WavWriter.hpp"

#include "tools/assetgen/lib/Clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace assetgen {

namespace {

// WAV is little-endian whatever the host.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

} // namespace

bool WavWriter::write(const std::filesystem::path& file, const Clip& clip) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * bytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size excludes its own first 8 bytes: 3 samples make 6 data bytes, a size of 42 and
    // a 50-byte file.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4); // fmt chunk size
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, Clip::sampleRate, 4);
    put(out, Clip::sampleRate * bytesPerSample, 4); // byte rate
    put(out, bytesPerSample, 2);                    // block align
    put(out, 16, 2);                                // bits per sample
    out += "data";
    put(out, dataBytes, 4);
    for (float s : clip.samples()) {
        // Clamping before scaling keeps the result within -32767 to 32767, so the narrowing cast
        // cannot overflow.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also ends here as false, since the write then does nothing.
    return static_cast<bool>(stream);
}

} // namespace assetgen
