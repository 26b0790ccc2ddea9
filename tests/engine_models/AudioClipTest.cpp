/*
 * Checks how WAV bytes become clips and how the clip library finds, keeps and replaces them. The
 * library tests write files under a temporary folder that serves as the world's resource root,
 * then load them by path without extension; the AudioClip tests pass bytes straight to
 * fromWavBytes. The two levels answer bad data differently: fromWavBytes logs one warning and
 * returns null, while the library logs the warning and hands out a silent clip. A file that cannot
 * be found is null from the library, with nothing logged.
 */
#include "engine/audio/AudioClipLibrary.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/engine_models/WavBuilder.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

using engine::AudioClip;
using engine::AudioClipLibrary;
using engine::LogCapture;
using modelstest::WavBuilder;

namespace {

class AudioClipLibraryTest : public ::testing::Test {
protected:
    AudioClipLibraryTest() { world.resources().setRoot(assets.path()); }

    // Declared before the world, so it is destroyed after it and the resource root stays valid for
    // the world's whole life.
    testsupport::TempDir assets;
    engine::World world;
};

} // namespace

TEST_F(AudioClipLibraryTest, LoadsA16BitWavByResourcePathOnce) {
    WavBuilder::pcm16(1, 8000, {0, 16384, -16384, 32767, -32768}).writeTo(assets.path() / "Sound/shoot.wav");
    auto& library = world.service<AudioClipLibrary>();
    const auto clip = library.load("Sound/shoot");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Sound/shoot");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->frameCount(), 5u);
    EXPECT_FLOAT_EQ(clip->length(), 5.0f / 8000.0f);
    // Samples are divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1, while 32767 stays
    // just below 1. These quotients are exact in a float, so the vectors can be compared with
    // plain equality.
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f}));

    // With the file gone, a second load can only succeed from what the library kept, and it has to
    // be the same clip object.
    std::filesystem::remove(assets.path() / "Sound/shoot.wav");
    EXPECT_EQ(library.load("Sound/shoot"), clip);
}

TEST_F(AudioClipLibraryTest, MissingClipsAreNullWithoutALogLine) {
    LogCapture log;
    auto& library = world.service<AudioClipLibrary>();
    EXPECT_EQ(library.load("Sound/whistle"), nullptr);
    // An absolute path, or one that climbs out of the root, is answered just like a missing file.
    EXPECT_EQ(library.load("/etc/passwd"), nullptr);
    EXPECT_EQ(library.load("Sound/../../secret"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioClipLibraryTest, ARefusedFileIsReportedOnceAndSilenceStandsIn) {
    struct Case {
        const char* path;
        WavBuilder wav;
        // Zero leaves the file as the builder wrote it.
        std::uintmax_t size; // grown, sparse, to this many bytes
        const char* reason;
    };
    // The first case is refused for its sample format, the second for its size alone: (16 << 20) +
    // 1 is 16777217 bytes, one more than 16 MiB.
    const std::vector<Case> cases{
        {"Sound/whistle", WavBuilder().format(3, 1, 8000, 32).samples({0, 0}), 0, "not PCM"},
        {"Sound/BG_crowd", WavBuilder::pcm16(2, 44100, {0, 0}), (16u << 20) + 1, "16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::filesystem::path file = assets.path() / (std::string(c.path) + ".wav");
        c.wav.writeTo(file);
        if (c.size > 0) std::filesystem::resize_file(file, c.size);
        // A new capture for each case, opened before the first load, so the count below covers
        // both loads of this path and nothing from the previous case.
        LogCapture log;
        auto& library = world.service<AudioClipLibrary>();
        const auto clip = library.load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.path);
        EXPECT_GT(clip->frameCount(), 0u);
        for (const float sample : clip->samples())
            ASSERT_EQ(sample, 0.0f);
        // The silent clip is kept like any other: the second load returns the same object and adds
        // no second warning.
        EXPECT_EQ(library.load(c.path), clip);
        ASSERT_EQ(log.lines().size(), 1u);
        const auto& line = log.lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("silence"), std::string::npos) << line.text;
    }
}

TEST(AudioClip, ReadsStereoAndSkipsUnknownAndOddSizedChunks) {
    WavBuilder wav;
    // The chunk has five bytes of content, so the next header starts after six. A reader that
    // skipped only the stated length would take the pad byte for the start of the format chunk.
    wav.chunk("LIST", {'I', 'N', 'F', 'O', 'x'}) // odd length: followed by a pad byte
        .format(1, 2, 22050, 16)
        .chunk("fact", {1, 0, 0, 0})
        .samples({100, -100, 200, -200, 300, -300});
    const auto bytes = wav.bytes();
    const auto clip = AudioClip::fromWavBytes("Sound/crowd_goal", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    // Six samples over two channels make three frames. Channels alternate in the data, so frame 2
    // holds 300 on channel 0 and -300 on channel 1.
    ASSERT_EQ(clip->frameCount(), 3u);
    EXPECT_FLOAT_EQ(clip->sample(2, 0), 300.0f / 32768.0f);
    EXPECT_FLOAT_EQ(clip->sample(2, 1), -300.0f / 32768.0f);
}

TEST(AudioClip, ExtensibleHeaderNamingPcmIsRead) {
    // In the extensible form the leading format tag does not say PCM; the GUID at the end does, so
    // the reader has to look there before it accepts or refuses the file.
    std::vector<std::uint8_t> fmt{
        0xFE, 0xFF, 1,  0, 0x40, 0x1F, 0,    0, 0x80, 0x3E, 0, 0,    2, 0,    16,   0,     // 8000 Hz mono
        22,   0,    16, 0, 0,    0,    0,    0,                                            // extension
        1,    0,    0,  0, 0,    0,    0x10, 0, 0x80, 0,    0, 0xAA, 0, 0x38, 0x9B, 0x71}; // PCM GUID
    WavBuilder wav;
    wav.chunk("fmt ", fmt).samples({1000, 2000});
    const auto bytes = wav.bytes();
    const auto clip = AudioClip::fromWavBytes("extensible", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frameCount(), 2u);
    EXPECT_EQ(clip->sampleRate(), 8000);
}

TEST(AudioClip, UnplayableDataIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    auto truncated = WavBuilder::pcm16(1, 8000, {1, 2, 3, 4}).bytes();
    // Four samples take eight bytes; cutting three leaves five, while the chunk header still
    // promises eight.
    truncated.resize(truncated.size() - 3);
    // A header written before the length was known: the data chunk claims 4 GB.
    auto unbounded = WavBuilder::pcm16(1, 8000, {1, 2}).bytes();
    // The last four bytes are the two samples and the four before them are the data chunk's
    // length. Filled with 0xFF, that length reads 4294967295.
    for (std::size_t i = unbounded.size() - 8; i < unbounded.size() - 4; ++i)
        unbounded[i] = 0xFF;
    // Each reason is a piece of text the warning must contain, so a case refused on other grounds
    // fails. At a rate of 1 Hz, 61 samples last 61 s, one past the limit, without needing a large
    // buffer.
    const std::vector<Case> cases{
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "RIFF/WAVE"},
        {"8-bit", WavBuilder().format(1, 1, 8000, 8).samples({0}).bytes(), "8-bit"},
        {"float", WavBuilder().format(3, 1, 8000, 32).samples({0, 0}).bytes(), "not PCM"},
        {"six channels", WavBuilder().format(1, 6, 8000, 16).samples({0, 0, 0, 0, 0, 0}).bytes(), "6 channels"},
        {"data first", WavBuilder().samples({0}).format(1, 1, 8000, 16).bytes(), "before the format"},
        {"no data", WavBuilder().format(1, 1, 8000, 16).bytes(), "no sample data"},
        {"truncated", truncated, "past the end"},
        {"claims 4 GB", unbounded, "past the end"},
        {"61 s long", WavBuilder::pcm16(1, 1, std::vector<std::int16_t>(61)).bytes(), "60 s"},
        {"a rate of 400 kHz", WavBuilder::pcm16(2, 400000, {0, 0}).bytes(), "192000 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(AudioClip::fromWavBytes("Sound/broken", c.bytes), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        // The warning has to carry the name passed in, since the bytes alone do not say which clip
        // was at fault.
        EXPECT_NE(log.lines()[0].text.find("Sound/broken"), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }
}

TEST(AudioClip, ClipsAtTheLimitsAreRead) {
    LogCapture log;
    // Both limits are inclusive: 60 samples at 1 Hz last exactly 60 s, and the second clip has
    // exactly the highest rate allowed.
    const auto minute = WavBuilder::pcm16(1, 1, std::vector<std::int16_t>(60)).bytes();
    const auto fastest = WavBuilder::pcm16(2, 192000, {0, 0}).bytes();
    const auto longClip = AudioClip::fromWavBytes("minute", minute);
    ASSERT_NE(longClip, nullptr);
    EXPECT_FLOAT_EQ(longClip->length(), 60.0f);
    EXPECT_NE(AudioClip::fromWavBytes("fastest", fastest), nullptr);
    EXPECT_TRUE(log.lines().empty());
}
