/*
 * Checks the samples that the audio system mixes from playing sources. Each test attaches sources
 * to a world, starts them and calls the mixer directly, with no audio device. Output is
 * interleaved stereo, so frame i has its left sample at 2 * i and its right one at 2 * i + 1.
 * Successive mixes continue the same playback, so the order and length of the calls matter.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <vector>

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::World;

namespace {

// A ramp -0.5, -0.4 ... 0.4 repeated: every sample tells where in the clip it came from.
std::vector<float> ramp(int frames) {
    // Sample 13, for example, is 3 / 10 - 0.5 = -0.2.
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
        samples.push_back(static_cast<float>(i % 10) / 10.0f - 0.5f);
    return samples;
}

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> mix(int frames, int rate = 100) {
        // Filled with 99, far outside the clamped range, so a frame the mixer leaves unwritten
        // fails the comparison.
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
        world.service<AudioSystem>().mix(out.data(), frames, rate);
        return out;
    }

    AudioSource& sourceFor(std::shared_ptr<AudioClip> played) {
        return world.createObject("player").addComponent<AudioSource>(std::move(played));
    }

    World world;
    // Declared before the clip, which is built from it. Thirty samples at 100 Hz last 0.3 s.
    std::vector<float> samples = ramp(30);
    std::shared_ptr<AudioClip> clip = AudioClip::fromSamples("ramp", 1, 100, samples);
};

} // namespace

TEST_F(MixerTest, RendersAMonoClipOnBothSidesAtItsVolumeAndContinuesWhereItLeftOff) {
    AudioSource& source = sourceFor(clip);
    source.volume = 0.5f;
    source.play();
    const auto first = mix(20);
    // Starts at sample 20 and asks for 15 frames where only 10 are left.
    const auto second = mix(15);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(first[2 * i], 0.5f * samples[i]) << i;
        EXPECT_FLOAT_EQ(first[2 * i + 1], 0.5f * samples[i]) << i;
    }
    // Ten frames left, then silence: a one-shot does not wrap.
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(second[2 * i], 0.5f * samples[20 + i]) << i;
    for (int i = 10; i < 15; ++i)
        EXPECT_EQ(second[2 * i], 0.0f) << i;
}

TEST_F(MixerTest, AMutedSourceIsSilentButKeepsItsPlace) {
    AudioSource& source = sourceFor(clip);
    source.mute = true;
    source.play();
    // The twelve muted frames still use up samples 0 to 11, so sound resumes at sample 12.
    for (float s : mix(12))
        EXPECT_EQ(s, 0.0f);
    source.mute = false;
    const auto out = mix(3);
    EXPECT_FLOAT_EQ(out[0], samples[12]);
    EXPECT_FLOAT_EQ(out[4], samples[14]);
}

TEST_F(MixerTest, ALoopWrapsAroundAndStoppedOrMissingSourcesAreSilent) {
    AudioSource& source = sourceFor(clip);
    source.loop = true;
    source.play();
    // Five frames more than the clip has: frame 30 is sample 0 again and frame 34 is sample 4.
    const auto out = mix(35);
    EXPECT_FLOAT_EQ(out[2 * 30], samples[0]);
    EXPECT_FLOAT_EQ(out[2 * 34], samples[4]);
    source.stop();
    for (float s : mix(8))
        EXPECT_EQ(s, 0.0f);
    // Playing without a clip has to be harmless and add nothing to the mix.
    sourceFor(nullptr).play();
    for (float s : mix(8))
        EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, ResamplesByLinearInterpolation) {
    // 50 Hz clip into a 100 Hz mix: every other output frame lies halfway between two samples.
    auto slow = AudioClip::fromSamples("slow", 1, 50, {0.0f, 0.4f, -0.4f, 0.2f});
    sourceFor(slow).play();
    const auto out = mix(8);
    // Each output frame moves half a sample: frame 5 is at 2.5, (-0.4 + 0.2) / 2 = -0.1. Frame 7
    // is at 3.5, past the last sample, which is held at 0.2.
    const std::vector<float> expected{0.0f, 0.2f, 0.4f, 0.0f, -0.4f, -0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << i;
}

TEST_F(MixerTest, StereoClipsKeepTheirSidesAndTheSumIsClamped) {
    auto stereo = AudioClip::fromSamples("stereo", 2, 100, {0.25f, -0.25f, 0.75f, -0.75f});
    sourceFor(stereo).play();
    // Two equal sources add up: 0.25 twice is 0.5, while 0.75 twice is 1.5 and is cut to 1.
    sourceFor(stereo).play();
    const auto out = mix(2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    EXPECT_FLOAT_EQ(out[2], 1.0f);
    EXPECT_FLOAT_EQ(out[3], -1.0f);
}

TEST_F(MixerTest, ASoundThatEndedInTheModelIsNoLongerMixed) {
    AudioSource& source = sourceFor(clip);
    source.play();
    // Nothing is mixed before the end, so it is the world's clock that finishes the sound, not the
    // samples used.
    world.frame(0.1f);
    world.frame(0.25f); // 0.35 s > 0.3 s clip
    EXPECT_FALSE(source.isPlaying());
    for (float s : mix(5))
        EXPECT_EQ(s, 0.0f);
}
