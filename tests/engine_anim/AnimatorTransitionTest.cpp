/*
 * Checks how an animator moves between states: by parameter conditions, by exit time, from any
 * state, and by replacing the whole controller. Tests set parameters, step frames of 0.1 s, and
 * read the current and next state, the normalized time and the hips yaw. A transition begins at
 * the end of the frame that finds its condition true, so the target state is still at time 0 after
 * that frame and moves on with the next one.
 */
#include "AnimTestRig.hpp"

#include <gtest/gtest.h>

using animtest::AnimTestRig;
using animtest::turningClip;
using animtest::yawDegrees;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerBuilder;

namespace {

// The keeper's shape: idle and walks switched by "move", a dive that returns to idle at its end,
// and a dive from any state when "height" rises above 0.5.
std::shared_ptr<const engine::AnimatorController> keeperController() {
    AnimatorControllerBuilder b;
    b.addInteger("move").addFloat("height");
    b.addState("idle", turningClip("idle", 1.0f, true, 0.0f));
    b.addState("move left", turningClip("move left", 1.0f, true, 60.0f));
    b.addState("save", turningClip("save", 0.5f, false, -80.0f));
    b.addTransition(
        "idle", {.to = "move left", .conditions = {{"move", AnimatorConditionMode::Equals, -1.0f}}, .duration = 0.2f});
    // No duration is given, so this one cuts instead of fading.
    b.addTransition("move left", {.to = "idle", .conditions = {{"move", AnimatorConditionMode::NotEqual, -1.0f}}});
    // Exit time is normalized: 1.0 is the end of the dive, after 0.5 s.
    b.addTransition("save", {.to = "idle", .exitTime = 1.0f});
    b.addAnyStateTransition({.to = "save", .conditions = {{"height", AnimatorConditionMode::Greater, 0.5f}}});
    return b.build();
}

struct TransitionTest : ::testing::Test {
    AnimTestRig rig;
    void SetUp() override {
        rig.animator.setController(keeperController());
        rig.world.frame(0.0f);
    }
};

} // namespace

TEST_F(TransitionTest, IntegerParameterCrossfadesIntoAWalkAndCutsBack) {
    rig.frames(1, 0.1f);
    rig.animator.setInteger("move", -1);
    // This frame only starts the fade; the walk has not advanced yet.
    rig.frames(1, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("idle")) << "the state being left stays current during the fade";
    EXPECT_TRUE(rig.animator.isInTransition());
    EXPECT_EQ(rig.animator.nextStateName(), "move left");

    rig.frames(1, 0.1f); // halfway through the 0.2 s fade; "move left" has played 0.1 s (6 degrees)
    // Half of 0 degrees from "idle" and half of 6 from the walk gives 3.
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 3.0f, 1e-3f);

    // The fade is complete after 0.2 s. The walk kept the time it played while fading in, so it
    // stands at 0.2 and 12 degrees, not at 0.
    rig.frames(1, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("move left"));
    EXPECT_FALSE(rig.animator.isInTransition());
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.2f, 1e-5f);
    EXPECT_NEAR(yawDegrees(rig.hips.localRotation()), 12.0f, 1e-3f);

    rig.animator.setInteger("move", 0);
    rig.frames(1, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("idle")) << "a transition without a fade switches at once";
    EXPECT_EQ(rig.animator.currentNormalizedTime(), 0.0f);
}

TEST_F(TransitionTest, ExitTimeLeavesTheDiveWhenItEnds) {
    rig.animator.play("save");
    // 0.4 s of the 0.5 s dive is 0.8, short of the exit time.
    rig.frames(4, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("save"));
    // 0.6 s in all is clearly past the end, so rounding at exactly 0.5 s cannot decide the result.
    rig.frames(2, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("idle"));
}

TEST_F(TransitionTest, AnyStateTransitionFiresOnceAndDoesNotRestartItsTarget) {
    rig.animator.setFloat("height", 0.7f);
    rig.frames(1, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("save"));
    // The first frame entered the dive at 0; three more make 0.3 / 0.5 = 0.6. A restart on each
    // frame would have left it at 0.
    rig.frames(3, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("save"));
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.6f, 1e-5f) << "the condition still holds, yet the dive runs on";
    // Lowered below 0.5 first; otherwise the any-state transition could send the animator straight
    // back into the dive after it returned to "idle".
    rig.animator.setFloat("height", 0.2f);
    rig.frames(3, 0.1f);
    EXPECT_TRUE(rig.animator.isCurrentState("idle"));
}

TEST(ControllerReplacement, StartsInTheNewDefaultStateKeepsMatchingParametersAndRestsBonesItDoesNotMove) {
    AnimTestRig rig;
    const glm::quat hipsRest = rig.hips.localRotation();
    const glm::quat armRest = rig.upperArm.localRotation();
    rig.animator.setController(keeperController());
    rig.world.frame(0.0f);
    rig.animator.setInteger("move", -1);
    // 0.3 stays below the dive's limit, so only "move" causes a transition, yet it differs from
    // the new controller's default of 0.9.
    rig.animator.setFloat("height", 0.3f);
    // One frame to start the fade, two to finish it and one to spare.
    rig.frames(4, 0.1f);
    ASSERT_TRUE(rig.animator.isCurrentState("move left"));
    ASSERT_NE(rig.hips.localRotation(), hipsRest);

    AnimatorControllerBuilder level;
    level.addFloat("height", 0.9f).addFloat("move", 5.0f).addFloat("distance", 0.25f);
    // Both new clips turn the upper arm and neither touches the hips, which must therefore return
    // to rest.
    level.addState("stand", turningClip("stand", 1.0f, true, 40.0f, "Hips/LeftUpperArm"));
    level.addState("save center", turningClip("save center", 1.0f, false, 30.0f, "Hips/LeftUpperArm"));
    // Names the second state, so the default is told apart from simply the first one added.
    level.setDefaultState("save center");
    rig.animator.setController(level.build());

    // Read before any frame: the new state and parameters are in place as soon as setController
    // returns.
    EXPECT_TRUE(rig.animator.isCurrentState("save center"));
    EXPECT_EQ(rig.animator.currentNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(rig.animator.getFloat("height"), 0.3f) << "same name and kind: kept";
    EXPECT_FLOAT_EQ(rig.animator.getFloat("move"), 5.0f) << "an integer before, a float now: the new default";
    EXPECT_FLOAT_EQ(rig.animator.getFloat("distance"), 0.25f);

    rig.frames(1, 0.5f); // capped at 0.2 s
    // 0.2 s of a 1 s clip is a fifth of 30 degrees. Multiplying by the inverse rest rotation
    // measures the turn away from rest.
    EXPECT_NEAR(yawDegrees(rig.upperArm.localRotation() * glm::inverse(armRest)), 6.0f, 1e-3f);
    EXPECT_EQ(rig.hips.localRotation(), hipsRest) << "only the old controller moved the hips";
}
