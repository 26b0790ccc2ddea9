/*
 * Builds RIFF/WAVE data in memory for tests. Format and sample calls turn their arguments into
 * little-endian bodies and hand them to chunk(), which appends them in call order, so the order of
 * the chain is the order in the file. Nothing is checked, and the RIFF header is added when
 * bytes() is called.
 */
#include "tests/engine_models/WavBuilder.hpp"

#include <fstream>

namespace modelstest {

namespace {

// Writes the low byte first: 0x0102 in two bytes becomes 02 01. Bits above the requested bytes are
// dropped.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
}

} // namespace

WavBuilder& WavBuilder::format(std::uint16_t tag, std::uint16_t channels, std::uint32_t sampleRate,
                               std::uint16_t bitsPerSample) {
    // Bytes per sample frame: 16-bit stereo gives 2 * 16 / 8 = 4.
    const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    std::vector<std::uint8_t> body;
    putLittle(body, tag, 2);
    putLittle(body, channels, 2);
    putLittle(body, sampleRate, 4);
    putLittle(body, sampleRate * blockAlign, 4);
    putLittle(body, blockAlign, 2);
    putLittle(body, bitsPerSample, 2);
    return chunk("fmt ", body);
}

WavBuilder& WavBuilder::samples(const std::vector<std::int16_t>& values) {
    std::vector<std::uint8_t> body;
    for (std::int16_t v : values)
        putLittle(body, static_cast<std::uint16_t>(v), 2);
    return chunk("data", body);
}

WavBuilder& WavBuilder::chunk(std::string_view id, const std::vector<std::uint8_t>& body) {
    chunks_.insert(chunks_.end(), id.begin(), id.end());
    // The stored size is that of the body alone, without the padding byte below.
    putLittle(chunks_, static_cast<std::uint32_t>(body.size()), 4);
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets, so an odd body gets one zero byte.
    if (body.size() % 2 == 1) chunks_.push_back(0);
    return *this;
}

std::vector<std::uint8_t> WavBuilder::bytes() const {
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    // Counts the "WAVE" tag and the chunks but not the 8 bytes before them. Three mono samples
    // give 4 + 24 + 14 = 42 in a 50-byte result.
    putLittle(out, static_cast<std::uint32_t>(4 + chunks_.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
}

void WavBuilder::writeTo(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> data = bytes();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

WavBuilder WavBuilder::pcm16(std::uint16_t channels, std::uint32_t sampleRate,
                             const std::vector<std::int16_t>& values) {
    WavBuilder builder;
    builder.format(1, channels, sampleRate, 16).samples(values);
    return builder;
}

} // namespace modelstest
