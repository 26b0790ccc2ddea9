/*
 * Judges the build's sound files by measurement instead of by comparing bytes. readWav() turns a
 * file into float samples, window() cuts out a stretch by time, and rms(), bandShare() and
 * centroidHz() each reduce that stretch to one number which a test then bounds. Both frequency
 * measures rest on spectrum(). Many bounds are ratios within a clip or between two clips, so they
 * describe its shape and colour rather than its absolute level.
 */
#include "tests/tools/ExpectedAssets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    // Scaled to the range -1 to just under 1; stays empty unless 16-bit data was found.
    std::vector<float> samples;
};

// Reads a little-endian number, last byte first: 44 AC in hex becomes AC44, which is 44100. The
// cast to unsigned char stops bytes above 7F from being sign-extended. The caller makes sure the
// bytes exist.
std::uint32_t le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Reads a WAV by walking its chunks; nothing if the container is inconsistent.
std::optional<Wav> readWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    // The RIFF size leaves out the eight bytes of its own id and size field.
    if (le(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;
    Wav wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = le(bytes, at + 4, 4);
        // A chunk that claims more bytes than the file has left makes the whole file invalid.
        if (at + 8 + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            wav.format = static_cast<int>(le(bytes, at + 8, 2));
            wav.channels = static_cast<int>(le(bytes, at + 10, 2));
            wav.sampleRate = static_cast<int>(le(bytes, at + 12, 4));
            wav.bits = static_cast<int>(le(bytes, at + 22, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            // Samples are read only once the format is known. Going through int16_t restores the
            // sign, so 8000 in hex becomes -32768 and then -1.0.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<float>(static_cast<std::int16_t>(le(bytes, at + 8 + i, 2))) /
                                      32768.0f);
            }
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the step
        // is 8 + 5 + 1 = 14.
        at += 8 + size + (size % 2);
    }
    if (!haveFormat) return std::nullopt;
    return wav;
}

// An unreadable file fails the test but still returns an empty Wav, so the caller carries on with
// no samples.
Wav load(const std::string& path) {
    const auto wav = readWav(expected::assetRoot() / (path + ".wav"));
    EXPECT_TRUE(wav.has_value()) << path;
    return wav.value_or(Wav{});
}

// Start and length are both clamped to the clip, so a stretch beyond its end comes back short or
// empty. Half a second at 44100 Hz is 22050 samples. The span points into wav, which has to
// outlive it.
std::span<const float> window(const Wav& wav, double fromSeconds, double seconds) {
    const auto from = std::min(wav.samples.size(), static_cast<std::size_t>(fromSeconds * wav.sampleRate));
    const auto count = std::min(wav.samples.size() - from, static_cast<std::size_t>(seconds * wav.sampleRate));
    return std::span<const float>(wav.samples).subspan(from, count);
}

double rms(std::span<const float> x) {
    if (x.empty()) return 0.0;
    return std::sqrt(std::accumulate(x.begin(), x.end(), 0.0, [](double a, float s) { return a + double(s) * s; }) /
                     double(x.size()));
}

struct Bin {
    double hz;
    double power;
};

// The power spectrum of a Hann-windowed block, DC excluded.
std::vector<Bin> spectrum(std::span<const float> x, double rate) {
    // A plain Fourier sum whose cost grows with the square of the block length, which is why tests
    // pass short blocks. The bins lie rate / n apart: 4096 samples at 44100 Hz give steps of about
    // 10.8 Hz. An empty block gives no bins.
    const std::size_t n = x.size();
    // Taken out before windowing, because the Hann window would otherwise spread a constant offset
    // into the lowest bin.
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / double(n);
    std::vector<Bin> bins;
    for (std::size_t k = 1; k < n / 2; ++k) {
        double re = 0.0, im = 0.0;
        const double w = 2.0 * std::numbers::pi * double(k) / double(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n));
            const double s = (x[i] - mean) * hann;
            re += s * std::cos(w * double(i));
            im -= s * std::sin(w * double(i));
        }
        // The power is not normalised, which is fine for the ratios that the callers form from it.
        bins.push_back({double(k) * rate / double(n), re * re + im * im});
    }
    return bins;
}

// Share of a block's energy that lies between lowHz and highHz.
double bandShare(std::span<const float> x, double rate, double lowHz, double highHz) {
    double inBand = 0.0, total = 0.0;
    for (const Bin& b : spectrum(x, rate)) {
        total += b.power;
        if (b.hz >= lowHz && b.hz <= highHz) inBand += b.power;
    }
    // Silence and empty blocks have no energy to divide by and count as a share of 0.
    return total > 0.0 ? inBand / total : 0.0;
}

// Where a block's energy sits on average: its brightness.
double centroidHz(std::span<const float> x, double rate) {
    double weighted = 0.0, total = 0.0;
    for (const Bin& b : spectrum(x, rate)) {
        total += b.power;
        weighted += b.power * b.hz;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

double seconds(const Wav& wav) {
    return double(wav.samples.size()) / wav.sampleRate;
}

// The loudest 50 ms of a clip, as RMS.
double loudest(const Wav& wav) {
    double most = 0.0;
    // The blocks do not overlap, and a remainder shorter than 50 ms at the end is ignored.
    for (double t = 0.0; t + 0.05 <= seconds(wav); t += 0.05)
        most = std::max(most, rms(window(wav, t, 0.05)));
    return most;
}

TEST(SoundAssets, EveryClipIsAudibleMono16BitPcmAt44100Hz) {
    for (const std::string& path : expected::sounds()) {
        SCOPED_TRACE(path);
        const auto wav = readWav(expected::assetRoot() / (path + ".wav"));
        // Ends the test at the first unreadable clip, since the checks below dereference it.
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 44100);
        EXPECT_EQ(wav->bits, 16);
        const double seconds = double(wav->samples.size()) / 44100.0;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LE(seconds, 8.0);
        const auto all = std::span<const float>(wav->samples);
        EXPECT_GT(rms(all), 0.05);
        // Full scale is 32768, so a 16-bit value of 32736 or more in size counts as clipped.
        const auto clipped = std::count_if(all.begin(), all.end(), [](float s) { return std::abs(s) > 0.999f; });
        EXPECT_EQ(clipped, 0);
        const double mean = std::accumulate(all.begin(), all.end(), 0.0) / double(all.size());
        EXPECT_LT(std::abs(mean), 0.01) << "DC offset";
    }
}

TEST(SoundAssets, LoopsJoinTheirStartWithoutAClickOrAGap) {
    for (const std::string& path : expected::loops()) {
        SCOPED_TRACE(path);
        const Wav wav = load(path);
        // More than a second of sound is needed for the windows below, and front() and back() need
        // samples at all.
        ASSERT_GT(wav.samples.size(), 44100u);
        const auto& s = wav.samples;
        double meanStep = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i)
            meanStep += std::abs(s[i] - s[i - 1]);
        // The average jump between neighbouring samples sets the scale for the seam: at 0.01 the
        // jump from last to first may be up to 0.041.
        meanStep /= double(s.size() - 1);
        // Played in a loop the last sample is followed by the first: that step must look like any other.
        EXPECT_LE(std::abs(s.front() - s.back()), 4.0 * meanStep + 1e-3);
        // Nor may the loop fade out at its end or in at its start, which would pulse on every turn.
        const double seconds = double(s.size()) / wav.sampleRate;
        const double overall = rms(s);
        EXPECT_GT(rms(window(wav, seconds - 0.1, 0.1)), 0.3 * overall);
        EXPECT_GT(rms(window(wav, 0.0, 0.1)), 0.3 * overall);
    }
}

// One expectation: of the energy in the 4096 samples from fromSeconds on, at least minShare (0 to
// 1) lies between the two frequencies.
struct Band {
    const char* path;
    double fromSeconds;
    double lowHz, highHz;
    double minShare;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Band's namespace;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Band& b, std::ostream* os) {
    *os << b.path << " " << b.lowHz << "-" << b.highHz << " Hz";
}

class SoundSpectrum : public testing::TestWithParam<Band> {};

TEST_P(SoundSpectrum, EnergySitsWhereTheSoundBelongs) {
    const Band b = GetParam();
    const Wav wav = load(b.path);
    const auto block = window(wav, b.fromSeconds, 4096.0 / 44100.0);
    // A clip that ends too early gives a shorter block, whose spectrum would not be the one the
    // bounds are meant for.
    ASSERT_EQ(block.size(), 4096u);
    EXPECT_GE(bandShare(block, wav.sampleRate, b.lowHz, b.highHz), b.minShare);
}

INSTANTIATE_TEST_SUITE_P(Clips, SoundSpectrum,
                         testing::Values(Band{"Sound/whistle", 0.3, 2000.0, 4000.0, 0.85}, // the pea whistle's tone
                                         Band{"Sound/shoot", 0.0, 0.0, 300.0, 0.8},        // the kick's thud
                                         Band{"Sound/ball_hit_player_wall", 0.0, 0.0, 300.0, 0.8}, // a dull body blow
                                         Band{"Sound/ball_hit_bar", 0.2, 560.0, 680.0, 0.5},       // the post's ring
                                         Band{"Sound/crowd_goal", 1.5, 200.0, 4000.0, 0.85}),      // voices, not rumble
                         [](const testing::TestParamInfo<Band>& band) {
                             // Drops the six characters of "Sound/", because a slash is not
                             // allowed in a test name. Names must also be unique, so a clip can
                             // appear only once in the list.
                             return std::string(band.param.path).substr(6);
                         });

TEST(SoundAssets, WhistleTrillsAtThePeaRate) {
    // The pea chops the tone some 30 times a second: the loudness curve must swing at that rate.
    const Wav wav = load("Sound/whistle");
    // Leaves out the first 100 ms, so the start of the blow does not count as a swing in loudness.
    const auto blow = window(wav, 0.1, 0.8);
    std::vector<float> loudness;
    constexpr std::size_t block = 44; // 1 ms
    for (std::size_t i = 0; i + block <= blow.size(); i += block)
        loudness.push_back(static_cast<float>(rms(blow.subspan(i, block))));
    // The loudness curve has one value per 44 samples, so its own rate is 44100 / 44, about 1002
    // Hz. spectrum() removes the mean, so the steady part of the loudness does not count.
    EXPECT_GE(bandShare(loudness, 44100.0 / block, 20.0, 40.0), 0.6);
}

TEST(SoundAssets, TheKickIsAShortThumpWithACrackOnItsAttack) {
    const Wav kick = load("Sound/shoot");
    // 512 samples are about 12 ms, short enough to isolate the attack from the thud that follows.
    EXPECT_GE(bandShare(window(kick, 0.0, 512.0 / 44100.0), 44100.0, 1000.0, 8000.0), 0.15) << "the boot's crack";
    EXPECT_LT(rms(window(kick, 0.15, 0.1)), 0.15 * rms(window(kick, 0.0, 0.05))) << "dead within a fifth of a second";
    // A body blow in the wall is the same thump without the crack.
    const Wav wall = load("Sound/ball_hit_player_wall");
    // The same block and band as for the kick, with a limit of 0.05 against the kick's minimum of
    // 0.15, so the two clips cannot both pass while sounding alike here.
    EXPECT_LT(bandShare(window(wall, 0.0, 512.0 / 44100.0), 44100.0, 1000.0, 8000.0), 0.05);
}

TEST(SoundAssets, TheCatchIsASlapOfGloves) {
    const Wav slap = load("Sound/goalkeeper_catch");
    EXPECT_GT(centroidHz(window(slap, 0.0, 2048.0 / 44100.0), 44100.0), 700.0);
    // Between 0.3 and 0.4 seconds the level must be under a tenth of that in the first 50 ms.
    EXPECT_LT(rms(window(slap, 0.3, 0.1)), 0.1 * rms(window(slap, 0.0, 0.05)));
}

TEST(SoundAssets, ThePostClangsAndRingsOnWithAMetalsOvertones) {
    const Wav post = load("Sound/ball_hit_bar");
    // A free bar's second mode sits 2.756 times above its first (620 Hz), not on a harmonic.
    const auto strike = window(post, 0.05, 4096.0 / 44100.0);
    // 620 * 2.756 is about 1709 Hz, inside this band; a harmonic would be at 1240 Hz, inside the
    // next one.
    EXPECT_GE(bandShare(strike, 44100.0, 1650.0, 1770.0), 0.05);
    EXPECT_LT(bandShare(strike, 44100.0, 1180.0, 1300.0), 0.01) << "no second harmonic";
    EXPECT_GT(rms(window(post, 1.0, 0.2)), 0.15 * rms(window(post, 0.0, 0.1))) << "still ringing after a second";
}

TEST(SoundAssets, TheNetSwishesDownward) {
    const Wav net = load("Sound/ball_hit_net");
    const auto early = window(net, 0.05, 2048.0 / 44100.0);
    EXPECT_GE(bandShare(early, 44100.0, 1000.0, 10000.0), 0.8) << "a hiss, not a tone or a thud";
    // The brightness has to fall with time: if the later block centres on 2000 Hz, the early one
    // must lie above 2600 Hz.
    EXPECT_GT(centroidHz(early, 44100.0), 1.3 * centroidHz(window(net, 0.4, 2048.0 / 44100.0), 44100.0));
}

TEST(SoundAssets, TheGoalCheerErruptsAndSwellsTheGroanIsDarkerAndSinks) {
    const Wav cheer = load("Sound/crowd_goal");
    // The loudest 50 ms serve as the yardstick, so turning the whole clip up or down does not
    // change the outcome.
    const double top = loudest(cheer);
    EXPECT_GT(rms(window(cheer, 0.2, 0.2)), 0.5 * top) << "the crowd jumps up at once";
    // Compares 1.3 to 1.8 seconds with the first 0.2; equal loudness is not enough, it must have
    // grown by over 30 percent.
    EXPECT_GT(rms(window(cheer, 1.3, 0.5)), 1.3 * rms(window(cheer, 0.0, 0.2))) << "and swells on";
    EXPECT_LT(rms(window(cheer, seconds(cheer) - 0.3, 0.3)), 0.5 * top) << "then settles";

    const Wav groan = load("Sound/crowd_out");
    EXPECT_LT(rms(window(groan, seconds(groan) - 0.3, 0.3)), 0.5 * rms(window(groan, 0.3, 0.5)));
    // About 93 ms, the length used for each of the brightness comparisons below.
    const double block = 4096.0 / 44100.0;
    EXPECT_LT(centroidHz(window(groan, 0.5, block), 44100.0), 0.75 * centroidHz(window(cheer, 1.5, block), 44100.0))
        << "an \"ooh\" is darker than an \"ah\"";
    // Both blocks come from the groan itself, so this bounds its fall over time: the later centre
    // must be more than 7 percent lower.
    EXPECT_LT(centroidHz(window(groan, 1.6, block), 44100.0), 0.93 * centroidHz(window(groan, 0.3, block), 44100.0))
        << "the groan sinks";
}

} // namespace
