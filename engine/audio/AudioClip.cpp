/*
 * Turns WAV data, or samples already at hand, into clips of interleaved floats. The byte and file
 * entry points share decodeWav, which walks the chunks, checks the format and length before it
 * allocates the samples, and finishes through fromSamples. A fault travels up as text in an error
 * string, and the public function that was called logs it with the clip's name. On a refusal
 * fromWavFile returns null, while fromAssetFile returns a short silent clip.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/core/FileBytes.hpp"
#include "engine/core/Log.hpp"

#include <optional>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

// WAV is little-endian whatever the host.
std::uint32_t readLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    // Nothing is bounds-checked here: the caller makes sure that count bytes, at most 4, exist
    // from at on. The bytes 44 AC 00 00 (hex) give 0x44 + 0xAC00 = 44100.
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// Reads without a bounds check, so the tag's whole length must lie inside the data. The comparison
// is exact, which is why "fmt " carries its trailing space.
bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

// The fields of the format chunk that decoding depends on; the byte rate stored between sampleRate
// and blockAlign is skipped.
struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// The reason the format cannot be played, or nothing when it can.
std::optional<std::string> unsupported(const WavFormat& format) {
    if (format.tag != kPcmFormat) return "not PCM (format " + std::to_string(format.tag) + ")";
    if (format.bitsPerSample != 16) return std::to_string(format.bitsPerSample) + "-bit samples";
    if (format.channels != 1 && format.channels != 2) return std::to_string(format.channels) + " channels";
    if (format.sampleRate == 0) return std::string("a sample rate of 0");
    // This also keeps the later cast of the rate to int in range, since the header field can hold
    // any 32-bit value.
    if (format.sampleRate > AudioClip::kMaxSampleRate)
        return "a sample rate of " + std::to_string(format.sampleRate) + " Hz, over the " +
               std::to_string(AudioClip::kMaxSampleRate) + " Hz limit";
    // A 16-bit frame takes two bytes per channel: 2 for mono, 4 for stereo. Channels is 1 or 2 by
    // now, so passing this also rules out a zero blockAlign, by which decodeWav divides.
    if (format.blockAlign != format.channels * 2) return "a block size of " + std::to_string(format.blockAlign);
    return std::nullopt;
}

// Walks the RIFF chunks; a fault leaves the reason in error.
std::shared_ptr<AudioClip> decodeWav(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) {
    // The size test has to come first because hasTag reads unchecked. The length stored at offset
    // 4 is ignored; the span's own size sets the bounds.
    if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
        error = "no RIFF/WAVE header";
        return nullptr;
    }
    std::optional<WavFormat> format;
    std::size_t at = 12;
    // A chunk header is a 4-byte tag and a 4-byte size. Fewer than 8 bytes left at the end are
    // ignored, and the padding step may put at one past the end, which also ends the loop.
    while (at + 8 <= bytes.size()) {
        const std::size_t body = at + 8;
        const std::size_t size = readLittle(bytes, at + 4, 4);
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap. From
        // here on the whole body may be read.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the data";
            return nullptr;
        }
        if (hasTag(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the body.
            if (size < 16) {
                error = "a format chunk of " + std::to_string(size) + " bytes";
                return nullptr;
            }
            WavFormat f;
            f.tag = static_cast<std::uint16_t>(readLittle(bytes, body, 2));
            f.channels = static_cast<std::uint16_t>(readLittle(bytes, body + 2, 2));
            f.sampleRate = readLittle(bytes, body + 4, 4);
            f.blockAlign = static_cast<std::uint16_t>(readLittle(bytes, body + 12, 2));
            f.bitsPerSample = static_cast<std::uint16_t>(readLittle(bytes, body + 14, 2));
            // The extensible header names the real format in the first two bytes of its GUID.
            if (f.tag == kExtensibleFormat && size >= 40)
                f.tag = static_cast<std::uint16_t>(readLittle(bytes, body + 24, 2));
            // Judged only once the data chunk turns up, so an unplayable format without sample
            // data is reported as missing data. A second format chunk before the data replaces the
            // first.
            format = f;
        } else if (hasTag(bytes, at, "data")) {
            if (!format) {
                error = "sample data before the format chunk";
                return nullptr;
            }
            if (auto reason = unsupported(*format)) {
                error = *reason;
                return nullptr;
            }
            // Trailing bytes short of a frame are dropped: 10 bytes of stereo give 2 frames and
            // leave 2 bytes unused. The sample count is therefore a multiple of the channels, as
            // fromSamples demands.
            const std::size_t frames = size / format->blockAlign;
            const double seconds = static_cast<double>(frames) / format->sampleRate;
            // Tested before the vector is allocated. Exactly 60 s passes: 2,880,000 frames at 48
            // kHz.
            if (seconds > AudioClip::kMaxSeconds) {
                error = std::to_string(frames) + " frames at " + std::to_string(format->sampleRate) + " Hz last " +
                        std::to_string(static_cast<long long>(seconds)) + " s, over the " +
                        std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " s limit";
                return nullptr;
            }
            std::vector<float> samples(frames * format->channels);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // The cast to a signed 16-bit value restores the sign: 0xFFFF becomes -1, not
                // 65535.
                const auto raw = static_cast<std::int16_t>(readLittle(bytes, body + 2 * i, 2));
                // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
                samples[i] = static_cast<float>(raw) / 32768.0f;
            }
            return AudioClip::fromSamples(name, format->channels, static_cast<int>(format->sampleRate),
                                          std::move(samples));
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    // Reached only when the chunks run out without a data chunk; an empty data chunk gives a clip
    // of zero frames instead.
    error = "no sample data";
    return nullptr;
}

} // namespace

// Checks nothing itself. frameCount() divides by channels_ and length() by sampleRate_, so whoever
// calls this must pass positive values.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples) {
    // Testing channels > 0 first avoids a modulo by zero. An empty vector counts as whole frames
    // and makes a clip of length 0.
    const bool wholeFrames = channels > 0 && samples.size() % static_cast<std::size_t>(channels) == 0;
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || !wholeFrames) {
        Log::error("Audio clip " + name + " needs 1 or 2 channels, a positive sample rate and whole frames (got " +
                   std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz, " +
                   std::to_string(samples.size()) + " samples).");
        return nullptr;
    }
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::fromWavBytes(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    auto clip = decodeWav(name, bytes, error);
    if (!clip) Log::warning("Audio clip " + name + " is not a 16-bit PCM WAV: " + error + ".");
    return clip;
}

namespace {

// The clip, or null with the whole reason (after the clip's name) in `error`.
std::shared_ptr<AudioClip> decodeWavFile(const std::string& name, const std::filesystem::path& file,
                                         std::string& error) {
    auto bytes = FileBytes::read(file, AudioClip::kMaxFileBytes, error);
    // The reason is reworded to read on after the clip's name and path in the callers' warnings.
    if (!bytes) {
        error = "is refused: the file " + error;
        return nullptr;
    }
    auto clip = decodeWav(name, *bytes, error);
    if (!clip) error = "is not a 16-bit PCM WAV: " + error;
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::fromWavFile(std::string name, const std::filesystem::path& file) {
    std::string error;
    auto clip = decodeWavFile(name, file, error);
    if (!clip) Log::warning("Audio clip " + name + " (" + file.string() + ") " + error + ".");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromAssetFile(std::string name, const std::filesystem::path& file) {
    std::string error;
    // The name goes in by reference, so it is still intact for the warning and for the silent
    // clip.
    if (auto clip = decodeWavFile(name, file, error)) return clip;
    Log::warning("Audio clip " + name + " (" + file.string() + ") " + error + "; silence stands in.");
    return silence(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::silence(std::string name) {
    constexpr int kRate = 22050;
    // 22050 / 10 = 2205 zeroed mono samples, a tenth of a second. As the clip is not empty,
    // AudioSource::play treats it as a playing sound.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), 1, kRate, std::vector<float>(kRate / 10)));
}

} // namespace engine
