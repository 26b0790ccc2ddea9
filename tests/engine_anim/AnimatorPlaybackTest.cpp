#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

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
    b.addFloat("direction", 0.5f);
    b.addState("idle", turningClip("idle", 2.0f, true, 90.0f));
    b.addState("save", turningClip("save", 1.0f, false, -60.0f), 2.0f);
    return b.build();
}

struct PlaybackTest : ::testing::Test {
    AnimTestRig rig;
    void SetUp() override {
        rig.animator.setController(idleAndSave());
        rig.world.frame(0.0f);
    }
};

} // namespace

TEST_F(PlaybackTest, DefaultStateRunsInNormalizedTimeAndLoops) {
    EXPECT_EQ(rig.animator.currentStateName(), "idle");
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 2.0f);
    rig.frames(5, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 22.5f, 1e-3f);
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
    rig.frames(1, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.7f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), -42.0f, 1e-3f);
    rig.frames(5, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 1.7f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), -60.0f, 1e-3f);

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
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.1f, 1e-5f);
}

TEST_F(PlaybackTest, ParametersKeepTheirKindAndUnknownNamesWarn) {
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.5f);
    rig.animator.setFloat("direction", 0.9f);
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.9f);
    engine::LogCapture log;
    rig.animator.setInteger("direction", 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no integer parameter \"direction\""));
    EXPECT_FLOAT_EQ(rig.animator.getFloat("direction"), 0.9f);
    EXPECT_EQ(rig.animator.getInteger("move"), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"move\""));
}

TEST_F(PlaybackTest, TimeScaleZeroFreezesStateAndPose) {
    rig.frames(4, 0.1f);
    const float time = rig.animator.currentNormalizedTime();
    const glm::quat pose = rig.hips.localRotation();
    rig.world.time().setTimeScale(0.0f);
    rig.frames(10, 0.1f);
    EXPECT_EQ(rig.animator.currentNormalizedTime(), time);
    EXPECT_EQ(rig.hips.localRotation(), pose);
    rig.world.time().setTimeScale(0.5f);
    rig.frames(2, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), time + 0.05f, 1e-5f) << "scaled game time drives it";
}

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
        rig.frames(1, 0.2f);
        EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 9.0f, 1e-3f);
    }
}

TEST(AnimationSystem, AdvancesEachAnimatorOncePerFrameInFrameStepFive) {
    AnimTestRig rig;
    rig.animator.setController(idleAndSave());
    struct Observer : engine::Component {
        engine::Animator* animator = nullptr;
        float seenInFrame = -1.0f;
        float seenAfterFrame = -1.0f;
        void onFrame() override { seenInFrame = animator->currentNormalizedTime(); }
        void onAfterFrame() override { seenAfterFrame = animator->currentNormalizedTime(); }
    };
    auto& observer = rig.world.createObject("observer").addComponent<Observer>();
    observer.animator = &rig.animator;
    rig.world.frame(0.0f);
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
    rig.root.destroy();
    rig.frames(3, 0.1f);
    EXPECT_NEAR(cloneAnimator.currentNormalizedTime(), 0.25f, 1e-5f);
}
