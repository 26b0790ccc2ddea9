/*
 * Checks how an AudioSource starts, advances, loops and stops while a World is driven frame by
 * frame. The fixture puts a half-second clip on one source and listens to the audio system's
 * played event, noting the object name behind each announcement. That record is kept apart from
 * isPlaying(), because a play can be announced without anything sounding. The position moves in
 * World::frame and not in play(), so the tests read time() after each frame.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::World;

namespace {

// Frames of 0.125 s, exact in binary, against a clip of 0.5 s.
constexpr float kFrame = 0.125f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // Subscribed in the constructor, so it is in place before any test body plays a source.
        world.service<AudioSystem>().played.subscribe(
            [this](const AudioSource& s) { played.push_back(s.sceneObject().name()); });
    }

    World world;
    // 50 samples at 100 Hz last 0.5 s, which is exactly four frames.
    std::shared_ptr<AudioClip> halfSecond =
        AudioClip::fromSamples("Sound/crowd_goal", 1, 100, std::vector<float>(50, 0.1f));
    AudioSource& source = world.createObject("Crowd_Goal").addComponent<AudioSource>(halfSecond);
    std::vector<std::string> played;
};

// Plays its source in its first per-frame step.
class PlaysOnFirstFrame : public engine::Component {
public:
    explicit PlaysOnFirstFrame(AudioSource& source) : source_(source) {}
    void onFrame() override {
        // Without the flag every frame would play again and set the position back to zero.
        if (!done_) source_.play();
        done_ = true;
    }

private:
    AudioSource& source_;
    bool done_ = false;
};

} // namespace

TEST_F(AudioSourceTest, PlaysOnRealTimeWhileGameTimeIsStoppedAndStopsAtTheEnd) {
    // Stops game time altogether, so any movement of the position must come from the real frame
    // time.
    world.time().setTimeScale(0.0f);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    // Reaches 0.125, 0.25 and 0.375 s, all short of the clip's end.
    for (int i = 1; i <= 3; ++i) {
        world.frame(kFrame);
        EXPECT_FLOAT_EQ(source.time(), kFrame * static_cast<float>(i));
    }
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(world.service<AudioSystem>().playingSources(), std::vector<AudioSource*>{&source});
    world.frame(kFrame); // 0.5 s: the end of the clip
    EXPECT_FALSE(source.isPlaying());
    // A finished source goes back to zero and does not stay at the clip's length.
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(world.service<AudioSystem>().playingSources().empty());
    EXPECT_EQ(played, std::vector<std::string>{"Crowd_Goal"});
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying) {
    source.loop = true;
    source.play();
    for (int i = 0; i < 5; ++i)
        world.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    // Five frames make 0.625 s; less one clip length of 0.5 s, that leaves 0.125 s, a single
    // frame.
    EXPECT_FLOAT_EQ(source.time(), kFrame);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    // One more frame after the stop shows that a stopped source no longer advances.
    world.frame(kFrame);
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, EveryPlayIsAnnouncedOnceAndRestartsFromTheBeginning) {
    source.play();
    world.frame(kFrame);
    world.frame(kFrame);
    // Played again while already sounding at 0.25 s: the position restarts and a second
    // announcement goes out.
    source.play();
    EXPECT_EQ(source.time(), 0.0f);
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(source.time(), kFrame);
    EXPECT_EQ(played, (std::vector<std::string>{"Crowd_Goal", "Crowd_Goal"}));

    // Muting silences but does not stop.
    source.mute = true;
    world.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    // The muted frame still counts, bringing the position to two frames since the restart.
    EXPECT_FLOAT_EQ(source.time(), 2 * kFrame);
    EXPECT_EQ(source.effectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, ASoundStartedDuringAFrameCountsFromTheNextOne) {
    world.createObject("Logic").addComponent<PlaysOnFirstFrame>(source);
    // play() is called from inside this frame, and that frame's time is not added to the new
    // sound.
    world.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(source.time(), kFrame);
}

TEST_F(AudioSourceTest, WithoutAClipThePlayIsAnnouncedButNothingSounds) {
    auto& silent = world.createObject("Whistle").addComponent<AudioSource>();
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
    // The announcement goes out even though the source has no clip to sound.
    EXPECT_EQ(played, std::vector<std::string>{"Whistle"});
}

TEST_F(AudioSourceTest, HidingTheObjectStopsItAndAHiddenSourceDoesNotPlay) {
    source.play();
    source.sceneObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    engine::LogCapture log;
    // A play on a hidden source is refused with a warning and not announced, so the list below
    // still holds only the first play.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "The audio source on Crowd_Goal is not active and enabled, so it cannot play."));
    EXPECT_EQ(played, std::vector<std::string>{"Crowd_Goal"});
}

TEST_F(AudioSourceTest, PlayOnStartPlaysWhenTheSourceStarts) {
    auto& theme = world.createObject("BG_Crowd").addComponent<AudioSource>(halfSecond);
    // Set after the component is added but before the first frame, which is when the source
    // starts. The fixture's own source leaves the flag alone and so stays out of the list.
    theme.playOnStart = true;
    EXPECT_FALSE(theme.isPlaying());
    world.frame(kFrame);
    EXPECT_TRUE(theme.isPlaying());
    EXPECT_EQ(played, std::vector<std::string>{"BG_Crowd"});
}

TEST_F(AudioSourceTest, ANewClipStopsPlayback) {
    source.play();
    // Changing the clip ends the running sound and does not begin the new one.
    source.setClip(AudioClip::fromSamples("other", 1, 100, std::vector<float>(10, 0.0f)));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip()->name(), "other");
}
