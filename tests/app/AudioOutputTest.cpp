/*
 * Plays a test tone through the sound output and checks the samples that come out. playToDisk
 * points SDL at its file driver, steps the world and pumps the output in real time, then hands
 * back the file as floats, left and right by turns. The tests judge pitch, loudness and silence
 * from those numbers. SDL takes the driver from the process environment, so it is set before an
 * output is opened, and the fixture puts the earlier name back afterwards.
 */
#include "app/desktop/AudioOutput.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

namespace {

// SDL's "disk" driver plays into a file at the device's pace: what the game sent to the sound
// card can be read back.
class AudioOutputTest : public ::testing::Test {
protected:
    // getenv gives null for a variable that is not set, and a string cannot be built from null.
    AudioOutputTest() : driverBefore_(std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "") {}
    ~AudioOutputTest() override { setenv("SDL_AUDIODRIVER", driverBefore_.c_str(), 1); }

    std::vector<float> playToDisk(engine::AudioSource& source, float seconds) {
        const auto file = folder.path() / "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            // The output goes out of scope at the end of this block, before the file is read back.
            std::ostringstream notices;
            app::AudioOutput output(notices);
            EXPECT_TRUE(output.isOpen()) << notices.str();
            source.play();
            const Uint64 start = SDL_GetTicks64();
            // Timed by the clock and not by frames, since the driver takes samples at the device's
            // pace.
            while (static_cast<float>(SDL_GetTicks64() - start) < seconds * 1000.0f) {
                world.frame(1.0f / 60.0f);
                output.pump(world.service<engine::AudioSystem>());
                SDL_Delay(16);
            }
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples;
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);)
            samples.push_back(s);
        return samples;
    }

    // A 441 Hz tone, a second long.
    std::shared_ptr<engine::AudioClip> tone() {
        // 44100 / 441 makes 100 samples a cycle, so the clip holds 441 whole cycles.
        std::vector<float> samples(44100);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 441.0f * static_cast<float>(i) / 44100.0f);
        return engine::AudioClip::fromSamples("tone", 1, 44100, std::move(samples));
    }

    testsupport::TempDir folder;
    engine::World world;

private:
    std::string driverBefore_;
};

TEST_F(AudioOutputTest, APlayingSourceReachesTheDeviceAtItsPitchAndVolume) {
    auto& source = world.createObject("speaker").addComponent<engine::AudioSource>(tone());
    source.volume = 0.5f;
    world.frame(1.0f / 60.0f);
    const std::vector<float> mix = playToDisk(source, 0.4f);
    ASSERT_GT(mix.size(), 2u * 4800) << "less than 0.1 s reached the device";

    // Left channel: count rising zero crossings over the part the tone filled.
    double energy = 0.0;
    int crossings = 0;
    std::size_t frames = 0;
    for (std::size_t i = 2; i + 1 < mix.size(); i += 2) {
        // Both neighbours must be zero: a lone zero is the wave passing through and still counts.
        if (mix[i] == 0.0f && mix[i - 2] == 0.0f) continue; // the queue's silent start or end
        ++frames;
        energy += mix[i] * mix[i];
        if (mix[i - 2] < 0.0f && mix[i] >= 0.0f) ++crossings;
        EXPECT_FLOAT_EQ(mix[i], mix[i + 1]) << "a mono clip plays on both sides";
        if (::testing::Test::HasFailure()) break;
    }
    ASSERT_GT(frames, 4800u);
    const double seconds = static_cast<double>(frames) / app::AudioOutput::kSampleRate;
    // Unconverted, the 44100 Hz clip would sound at 480 Hz on a 48000 Hz device, well outside the
    // tolerance. Below, the peak is 0.5 * 0.5 = 0.25, so the sine's RMS is about 0.177.
    EXPECT_NEAR(crossings / seconds, 441.0, 15.0);
    EXPECT_NEAR(std::sqrt(energy / static_cast<double>(frames)), 0.25 / std::sqrt(2.0), 0.02);
}

TEST_F(AudioOutputTest, AMutedSourceSendsSilence) {
    auto& source = world.createObject("speaker").addComponent<engine::AudioSource>(tone());
    source.mute = true;
    world.frame(1.0f / 60.0f);
    const std::vector<float> mix = playToDisk(source, 0.2f);
    // The loop below would pass on no samples at all.
    ASSERT_FALSE(mix.empty());
    for (float s : mix)
        ASSERT_EQ(s, 0.0f);
}

TEST_F(AudioOutputTest, WithoutADeviceTheGameRunsSilentAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream notices;
    app::AudioOutput output(notices);
    EXPECT_FALSE(output.isOpen());
    // Pumped before the text is checked, so whatever a pump without a device prints is compared
    // too.
    output.pump(world.service<engine::AudioSystem>());
    EXPECT_THAT(notices.str(), ::testing::MatchesRegex("setpiece: no audio device \\(.*\\); playing silent\n"));
}

} // namespace
