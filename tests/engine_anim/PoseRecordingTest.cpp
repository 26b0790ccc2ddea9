/*
 * Records an animated arm whose hand is pulled by IK, then replays the recording and compares it
 * with values noted while it ran live. record() drives the frames and fills live with one entry
 * for each frame in which game time moved, stamped on the recorder's clock. The tests seek to
 * those stamps, so live and the recording must agree on which frames count. Playback must also
 * hold the state machine and the IK pass still until it is stopped.
 */
#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

using animtest::AnimTestRig;
using animtest::HandReach;
using animtest::turningClip;
using animtest::yawDegrees;

namespace {

struct Captured {
    float time;
    float hipsYaw;
    glm::quat upperArm;
    glm::vec3 hand;
};

struct RecordingTest : ::testing::Test {
    AnimTestRig rig;
    HandReach& reach = rig.root.addComponent<HandReach>();
    std::vector<Captured> live;

    void SetUp() override {
        engine::AnimatorControllerBuilder b;
        b.addState("save", turningClip("save", 1.0f, true, 90.0f));
        rig.animator.setController(b.build());
        rig.animator.setIkChain(engine::IkGoal::LeftHand, rig.upperArm, rig.forearm, rig.hand);
        reach.animator = &rig.animator;
        reach.goal = {0.5f, 1.1f, 0.25f};
        rig.world.frame(0.0f);
        // The clip is 0.3 s in, at 27 degrees of yaw, when recording begins, yet recorder time
        // still has to start at 0.
        rig.frames(3, 0.1f);
    }

    // Uneven frames with a frozen stretch in the middle, the hand goal moving along.
    void record() {
        rig.animator.startRecording();
        EXPECT_EQ(rig.animator.recorderStartTime(), 0.0f);
        EXPECT_EQ(rig.animator.recorderStopTime(), 0.0f) << "started, nothing captured yet";
        float clock = 0.0f;
        const float steps[] = {0.02f, 0.05f, 0.03f, 0.0f, 0.0f, 0.04f, 0.06f, 0.01f, 0.05f};
        for (const float step : steps) {
            // A step of 0 stands for a 0.1 s frame at time scale zero: real time passes, game time
            // does not. Such frames are left out of live, and the recorder must skip them too.
            rig.world.time().setTimeScale(step > 0.0f ? 1.0f : 0.0f);
            reach.goal.z -= 0.02f;
            rig.world.frame(step > 0.0f ? step : 0.1f);
            if (step == 0.0f) continue;
            // The stamp is the clock before this step is added, so the seven entries lie at 0,
            // 0.02, 0.07, 0.10, 0.14, 0.20 and 0.21 s.
            live.push_back(
                {clock, yawDegrees(rig.hips.localRotation()), rig.upperArm.localRotation(), rig.hand.position()});
            clock += step;
        }
        rig.animator.stopRecording();
        // Carries the pose past the recorded end, so a playback that changed nothing could not
        // pass.
        rig.frames(4, 0.1f);
    }
};

} // namespace

TEST_F(RecordingTest, PlaybackReproducesTheRecordedPoseAtAndBetweenFrames) {
    EXPECT_EQ(rig.animator.recorderStopTime(), -1.0f) << "never started";
    record();
    ASSERT_EQ(live.size(), 7u);
    EXPECT_EQ(rig.animator.recorderStartTime(), 0.0f);
    EXPECT_NEAR(rig.animator.recorderStopTime(), live.back().time, 1e-6f);

    rig.animator.startPlayback();
    for (std::size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(i);
        rig.animator.setPlaybackTime(live[i].time);
        EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), live[i].hipsYaw, 1e-3f);
        EXPECT_LT(glm::distance(rig.hand.position(), live[i].hand), 1e-4f) << "the pose after IK is what was kept";
        if (i + 1 == live.size()) break;
        // Three quarters of the way to the next capture, 0.015 s for the first pair. The yaw stays
        // between about 28.8 and 50.4 degrees, so averaging angles meets no wrap.
        const float between = 0.25f * live[i].time + 0.75f * live[i + 1].time;
        rig.animator.setPlaybackTime(between);
        EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 0.25f * live[i].hipsYaw + 0.75f * live[i + 1].hipsYaw, 1e-3f);
        const glm::quat arm = glm::slerp(live[i].upperArm, live[i + 1].upperArm, 0.75f);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(rig.upperArm.localRotation(), arm)), 0.99999f);
    }
    // Far past the end: the time is clamped to the last capture at 0.21 s.
    rig.animator.setPlaybackTime(5.0f);
    EXPECT_FLOAT_EQ(rig.animator.playbackTime(), rig.animator.recorderStopTime());
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), live.back().hipsYaw, 1e-3f);
}

TEST_F(RecordingTest, PlaybackHoldsTheStateMachineUntilItStops) {
    record();
    rig.animator.startPlayback();
    rig.animator.setPlaybackTime(live[2].time);
    const float time = rig.animator.currentNormalizedTime();
    const int passes = reach.passes;
    rig.frames(5, 0.1f);
    EXPECT_EQ(rig.animator.currentNormalizedTime(), time);
    EXPECT_EQ(reach.passes, passes) << "no IK pass in playback";
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), live[2].hipsYaw, 1e-3f)
        << "frames do not overwrite the replayed pose";

    rig.animator.stopPlayback();
    rig.frames(1, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), time + 0.1f, 1e-5f);
    engine::LogCapture log;
    rig.animator.setPlaybackTime(0.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "outside playback"));
}
