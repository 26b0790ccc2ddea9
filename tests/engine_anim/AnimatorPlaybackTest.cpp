/*
 * Checks how an animator plays single states: normalized time, looping and holding, speed,
 * parameters, time scale and being switched off. It also covers the order of the animation step
 * within a frame and the sampling of keys. Most tests compute the expected time or hips yaw by
 * hand from the two-state controller and compare it with the animator after some fixed steps.
 * Normalized time is seconds played divided by the state's length, and the state's length already
 * includes speed.
 */
#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

using animtest::AnimTestRig;
using animtest::turningClip;
using animtest::yawDegrees;
using engine::AnimatorControllerBuilder;

namespace {

// "idle": looping, 2 s, Hips 0 -> 90 degrees. "save": once, 1 s at speed 2, Hips 0 -> -60.
std::shared_ptr<const engine::AnimatorController> idleAndSave() {
    AnimatorControllerBuilder b;
    // Neither state uses "direction"; it is there for the tests that read and write parameters.
    b.addFloat("direction", 0.5f);
    b.addState("idle", turningClip("idle", 2.0f, true, 90.0f));
    // At speed 2 the 1 s clip makes a state of 0.5 s, so a step of 0.1 s adds 0.2 to the
    // normalized time.
    b.addState("save", turningClip("save", 1.0f, false, -60.0f), 2.0f);
    return b.build();
}

struct PlaybackTest : ::testing::Test {
    AnimTestRig rig;
    void SetUp() override {
        rig.animator.setController(idleAndSave());
        // Runs a frame without advancing time, so every test starts from "idle" at 0.
        rig.world.frame(0.0f);
    }
};

} // namespace

TEST_F(PlaybackTest, DefaultStateRunsInNormalizedTimeAndLoops) {
    EXPECT_EQ(rig.animator.currentStateName(), "idle");
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 2.0f);
    // 0.5 s of 2 s is 0.25, and a quarter of 90 degrees is 22.5.
    rig.frames(5, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 22.5f, 1e-3f);
    // 2.5 s in all gives 1.25. The pose follows the fraction only, so the hips are back at 22.5
    // degrees.
    rig.frames(20, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 1.25f, 1e-5f) << "the whole part counts the loops";
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 22.5f, 1e-2f);
    EXPECT_TRUE(rig.animator.isCurrentState("idle"));
    EXPECT_FALSE(rig.animator.isCurrentState("save"));
}

TEST_F(PlaybackTest, PlayJumpsToAStateAtANormalizedTimeAndANonLoopingStateHoldsItsEnd) {
    rig.frames(3, 0.1f);
    ASSERT_TRUE(rig.animator.play("save", 0.5f));
    EXPECT_TRUE(rig.animator.isCurrentState("save"));
    EXPECT_FLOAT_EQ(rig.animator.currentNormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 0.5f) << "1 s at speed 2";
    // 0.5 + 0.1 / 0.5 = 0.7, and 0.7 of -60 degrees is -42.
    rig.frames(1, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.7f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), -42.0f, 1e-3f);
    // Time runs on past 1 in a state that does not loop, here to 1.7, while the pose stays at the
    // last key.
    rig.frames(5, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 1.7f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), -60.0f, 1e-3f);

    // The animator's speed multiplies the state's: 2 * 0.5 = 1, so the state lasts 1 s again and a
    // 0.1 s step adds 0.1.
    rig.animator.setSpeed(0.5f);
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 1.0f);
    rig.frames(1, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 1.8f, 1e-5f);
}

TEST_F(PlaybackTest, PlayingAnUnknownStateWarnsAndKeepsTheCurrentOne) {
    rig.frames(2, 0.1f);
    engine::LogCapture log;
    EXPECT_FALSE(rig.animator.play("dive"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "dive"));
    EXPECT_TRUE(rig.animator.isCurrentState("idle"));
    // 0.2 s of 2 s: the refused play() neither moved nor restarted the state.
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.1f, 1e-5f);
}

TEST_F(PlaybackTest, ParametersKeepTheirKindAndUnknownNamesWarn) {
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.5f);
    rig.animator.setFloat("direction", 0.9f);
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.9f);
    engine::LogCapture log;
    // A setter of the wrong kind warns and changes nothing, so the float keeps 0.9.
    rig.animator.setInteger("direction", 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no integer parameter \"direction\""));
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.9f);
    // An unknown name reads as 0 and warns. The earlier warning is matched by "direction", so the
    // check for "move" depends on this call.
    EXPECT_EQ(rig.animator.getInteger("move"), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"move\""));
}

TEST_F(PlaybackTest, TimeScaleZeroFreezesStateAndPose) {
    rig.frames(4, 0.1f);
    const float time = rig.animator.currentNormalizedTime();
    const glm::quat pose = rig.hips.localRotation();
    rig.world.time().setTimeScale(0.0f);
    rig.frames(10, 0.1f);
    // Compared exactly, since a frozen clock must not add even a rounding error.
    EXPECT_EQ(rig.animator.currentNormalizedTime(), time);
    EXPECT_EQ(rig.hips.localRotation(), pose);
    rig.world.time().setTimeScale(0.5f);
    // 0.2 s of real time at scale 0.5 is 0.1 s of game time, or 0.05 of the 2 s state.
    rig.frames(2, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), time + 0.05f, 1e-5f) << "scaled game time drives it";
}

// Disabling the component and deactivating its object must act alike. While off, state, time and
// pose stay as they were; switching on returns to the default state at once, before any frame, but
// keeps the parameters.
TEST_F(PlaybackTest, SwitchedOffAnimatorHoldsAndComesBackInTheDefaultStateAtTimeZero) {
    struct Switch {
        const char* name;
        std::function<void(AnimTestRig&, bool)> set;
    };
    const Switch switches[] = {
        {"component", [](AnimTestRig& r, bool on) { r.animator.setEnabled(on); }},
        {"object", [](AnimTestRig& r, bool on) { r.root.setActive(on); }},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        // From 0.2, one 0.1 s step at speed 2 reaches 0.4, the value held while off. Calling
        // play() also gives the second round the same start as the first.
        rig.animator.play("save", 0.2f);
        rig.animator.setFloat("direction", 0.8f);
        rig.frames(1, 0.1f);
        const glm::quat pose = rig.hips.localRotation();
        s.set(rig, false);
        rig.frames(5, 0.1f);
        EXPECT_TRUE(rig.animator.isCurrentState("save"));
        EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.4f, 1e-5f);
        EXPECT_EQ(rig.hips.localRotation(), pose);
        s.set(rig, true);
        EXPECT_TRUE(rig.animator.isCurrentState("idle"));
        EXPECT_EQ(rig.animator.currentNormalizedTime(), 0.0f);
        EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.8f);
        // 0.2 s into "idle" is 0.1 of 90 degrees, so 9.
        rig.frames(1, 0.2f);
        EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 9.0f, 1e-3f);
    }
}

TEST(AnimationSystem, AdvancesEachAnimatorOncePerFrameInFrameStepFive) {
    AnimTestRig rig;
    rig.animator.setController(idleAndSave());
    struct Observer : engine::Component {
        engine::Animator* animator = nullptr;
        // A value of -1 would show that the callback never ran.
        float seenInFrame = -1.0f;
        float seenAfterFrame = -1.0f;
        void onFrame() override { seenInFrame = animator->currentNormalizedTime(); }
        void onAfterFrame() override { seenAfterFrame = animator->currentNormalizedTime(); }
    };
    auto& observer = rig.world.createObject("observer").addComponent<Observer>();
    // Both callbacks dereference this pointer, so it has to be set before the first frame.
    observer.animator = &rig.animator;
    rig.world.frame(0.0f);
    // In the second frame onFrame still reads 0.1 s / 2 s = 0.05, and onAfterFrame reads 0.1. A
    // second advance per frame would show up here as 0.2.
    rig.frames(2, 0.1f);
    EXPECT_NEAR(observer.seenInFrame, 0.05f, 1e-5f) << "the frame step still sees the last frame's time";
    EXPECT_NEAR(observer.seenAfterFrame, 0.1f, 1e-5f) << "one advance per frame, before the after-frame step";
}

TEST(AnimationSystem, ADestroyedAnimatorDropsOutWhileTheOthersRunOn) {
    AnimTestRig rig;
    rig.animator.setController(idleAndSave());
    auto& other = rig.world.createObject("clone");
    rig.world.createObject("Hips", &other);
    auto& cloneAnimator = other.addComponent<engine::Animator>();
    cloneAnimator.setController(idleAndSave());
    rig.world.frame(0.0f);
    rig.frames(2, 0.1f);
    // From here on only the clone is read, because the rig's references name parts of the
    // destroyed object.
    rig.root.destroy();
    rig.frames(3, 0.1f);
    // 0.2 s before and 0.3 s after the removal make 0.5 s of 2 s.
    EXPECT_NEAR(cloneAnimator.currentNormalizedTime(), 0.25f, 1e-5f);
}

namespace {

// Comparing bits is stricter than ==: it tells 0.0 from -0.0, and a NaN matches an identical NaN
// instead of failing against itself.
std::array<uint32_t, 7> poseBits(const engine::SceneObject& bone) {
    const glm::quat q = bone.localRotation();
    const glm::vec3 p = bone.localPosition();
    return {std::bit_cast<uint32_t>(q.w), std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
            std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y),
            std::bit_cast<uint32_t>(p.z)};
}

// angleAxis needs a unit axis, and the keys below pass axes of other lengths.
glm::quat turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Hips (turning and rising) and the upper arm keyed at 0, 0.4 and 1 s; with `forearmApart`, the
// forearm keyed at 0, 0.7 and 1 s as well.
std::shared_ptr<engine::AnimationClip> keyedClip(bool hipsAndArm, bool forearmApart) {
    auto clip = std::make_shared<engine::AnimationClip>("keyed", 1.0f, false);
    if (hipsAndArm) {
        for (const auto& [time, degrees] : {std::pair{0.0f, 0.0f}, {0.4f, 50.0f}, {1.0f, 170.0f}}) {
            // Tracks are addressed by the bone's path below the animator's object, so the arm's
            // name includes its parent.
            clip->addRotationKey("Hips", time, turn(degrees, {0.0f, 1.0f, 0.2f}));
            clip->addPositionKey("Hips", time, {0.0f, 1.0f - 0.3f * time, 0.1f * degrees});
            clip->addRotationKey("Hips/LeftUpperArm", time, turn(-degrees, {1.0f, 0.3f, 0.0f}));
        }
    }
    if (forearmApart)
        for (const auto& [time, degrees] : {std::pair{0.0f, 10.0f}, {0.7f, 80.0f}, {1.0f, 20.0f}})
            clip->addRotationKey("Hips/LeftUpperArm/LeftForearm", time, turn(degrees, {0.0f, 0.0f, 1.0f}));
    return clip;
}

} // namespace

// A clip whose tracks all have the same key times finds the keys around a time once for them all;
// one whose tracks differ has each track find its own. Both must pose every bone bit for bit as
// its own keys say: the shared and the per-track search agree, and a track keyed at other times
// is never sampled at the shared ones.
TEST(ClipSampling, TracksSharingKeyTimesAndTracksApartPoseEachBoneBitForBitByItsOwnKeys) {
    AnimTestRig shared;  // hips and arm only: their key times are shared
    AnimTestRig apart;   // the same, and a forearm keyed at other times: each track on its own
    AnimTestRig forearm; // the forearm alone
    const auto controllerOf = [](std::shared_ptr<engine::AnimationClip> clip) {
        AnimatorControllerBuilder b;
        b.addState("keyed", std::move(clip));
        return b.build();
    };
    shared.animator.setController(controllerOf(keyedClip(true, false)));
    apart.animator.setController(controllerOf(keyedClip(true, true)));
    forearm.animator.setController(controllerOf(keyedClip(false, true)));
    // Before, on and between the keys, and held past the end.
    for (int frame = 0; frame < 12; ++frame) {
        // A zero step first poses time 0; eleven steps of 0.1 s then reach 1.1 s, past the last
        // key. All three rigs take the same steps, so their clocks agree to the bit.
        const float step = frame == 0 ? 0.0f : 0.1f;
        for (AnimTestRig* rig : {&shared, &apart, &forearm})
            rig->world.frame(step);
        EXPECT_EQ(poseBits(apart.hips), poseBits(shared.hips)) << "frame " << frame;
        EXPECT_EQ(poseBits(apart.upperArm), poseBits(shared.upperArm)) << "frame " << frame;
        // Local rotations are compared, so it does not matter that the hips and arm move in one
        // rig and rest in the other.
        EXPECT_EQ(poseBits(apart.forearm), poseBits(forearm.forearm)) << "frame " << frame;
    }
    // Guards against an empty success: rigs that never moved would also match each other.
    EXPECT_GT(yawDegrees(shared.hips.localRotation()), 90.0f) << "the hips turned as keyed";
}
