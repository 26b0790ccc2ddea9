/*
 * Checks the two-bone solver on its own and then as the animator runs it. The solver tests pose a
 * rig, call solve with a world-space goal and a weight, and measure where the hand ends up. The
 * animator tests register a chain for a hand and let a component set the goal during the IK pass,
 * which comes after the clip is sampled and so works on that frame's pose.
 */
#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using animtest::AnimTestRig;
using animtest::HandReach;
using animtest::turningClip;
using animtest::yawDegrees;
using engine::IkGoal;
using engine::TwoBoneIkChain;

namespace {

constexpr float kMillimetre = 0.001f;
// The hand can get no closer to the shoulder than 0.3 - 0.28 = 0.02 and no further than this. The
// reachable goals lie about 0.09 to 0.56 away, the unreachable ones 1.2 or more.
constexpr float kReach = 0.58f; // upper arm 0.3 + forearm 0.28

// Goals around the rig's shoulder at (0.2, 1.4, 0).
const glm::vec3 kReachableGoals[] = {
    {0.5f, 1.1f, 0.2f}, {0.2f, 1.0f, 0.35f}, {0.25f, 1.45f, 0.05f}, {-0.36f, 1.4f, 0.0f}, {0.6f, 1.5f, -0.3f},
};
const glm::vec3 kUnreachableGoals[] = {{1.5f, 2.0f, 1.0f}, {0.2f, 0.0f, 0.0f}, {-1.0f, 1.4f, 0.1f}};

} // namespace

TEST(TwoBoneIk, ReachesEveryReachableGoalWithinAMillimetre) {
    for (const glm::vec3 goal : kReachableGoals) {
        // A new rig for each goal, so no solve starts from the pose the last one left.
        AnimTestRig rig;
        SCOPED_TRACE(goal.x);
        const TwoBoneIkChain chain(rig.upperArm, rig.forearm, rig.hand);
        chain.solve(goal, 1.0f);
        EXPECT_LT(glm::distance(rig.hand.position(), goal), kMillimetre);
        EXPECT_NEAR(glm::distance(rig.forearm.position(), rig.upperArm.position()), 0.3f, 1e-5f) << "rotations only";
    }
}

TEST(TwoBoneIk, PointsTheStraightArmAtAGoalOutOfReach) {
    for (const glm::vec3 goal : kUnreachableGoals) {
        AnimTestRig rig;
        SCOPED_TRACE(goal.y);
        const glm::vec3 shoulder = rig.upperArm.position();
        TwoBoneIkChain(rig.upperArm, rig.forearm, rig.hand).solve(goal, 1.0f);
        // The hand stops at full stretch on the line to the goal: for (0.2, 0, 0) that is (0.2,
        // 0.82, 0).
        const glm::vec3 expected = shoulder + glm::normalize(goal - shoulder) * kReach;
        EXPECT_LT(glm::distance(rig.hand.position(), expected), kMillimetre);
        const glm::vec3 upper = glm::normalize(rig.forearm.position() - shoulder);
        const glm::vec3 lower = glm::normalize(rig.hand.position() - rig.forearm.position());
        EXPECT_GT(glm::dot(upper, lower), 0.99999f) << "the elbow is straight";
    }
}

TEST(TwoBoneIk, StraightArmBendsInAPlaneToReachAGoalInside) {
    AnimTestRig rig;
    // With the forearm in line with the upper arm, the bones themselves define no bend plane, so
    // the solver has to find one. The goal is 0.3 from the shoulder, well inside the reach.
    rig.forearm.setLocalRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 goal(0.4f, 1.2f, 0.1f);
    TwoBoneIkChain(rig.upperArm, rig.forearm, rig.hand).solve(goal, 1.0f);
    EXPECT_LT(glm::distance(rig.hand.position(), goal), kMillimetre);
}

TEST(TwoBoneIk, PartialWeightReachesPartWay) {
    AnimTestRig rig;
    const glm::vec3 start = rig.hand.position();
    const glm::vec3 goal = kReachableGoals[0];
    TwoBoneIkChain(rig.upperArm, rig.forearm, rig.hand).solve(goal, 0.5f);
    EXPECT_LT(glm::distance(rig.hand.position(), glm::mix(start, goal, 0.5f)), kMillimetre);
    // Measured against the same halfway point but a thousand times tighter, so the first solve
    // must also have landed within 1e-6 of it.
    TwoBoneIkChain(rig.upperArm, rig.forearm, rig.hand).solve(goal, 0.0f);
    EXPECT_LT(glm::distance(rig.hand.position(), glm::mix(start, goal, 0.5f)), 1e-6f) << "weight 0 leaves the pose";
}

TEST(AnimatorIk, HandsReachTheGoalsSetInTheIkPassOnTopOfTheSampledPose) {
    AnimTestRig rig;
    engine::AnimatorControllerBuilder b;
    b.addState("save", turningClip("save", 1.0f, true, 40.0f));
    rig.animator.setController(b.build());
    rig.animator.setIkChain(IkGoal::LeftHand, rig.upperArm, rig.forearm, rig.hand);
    auto& reach = rig.root.addComponent<HandReach>();
    reach.animator = &rig.animator;
    reach.goal = {0.45f, 1.2f, 0.3f};
    rig.world.frame(0.0f);

    rig.frames(3, 0.1f);
    // Four frames have run, but the zero-length starting frame brings no pass.
    EXPECT_EQ(reach.passes, 3);
    EXPECT_EQ(reach.layer, 0);
    // 40 degrees per one-second loop, 0.3 s in, gives 12.
    EXPECT_NEAR(reach.hipsYawInPass, 12.0f, 1e-3f) << "the pass comes after this frame's pose";
    EXPECT_LT(glm::distance(rig.hand.position(), reach.goal), kMillimetre) << "the goal is reached from a turned body";
    // The weight is back at zero after the frame, so a component must set it again in each pass
    // where it wants the hand held.
    EXPECT_EQ(rig.animator.getIkPositionWeight(IkGoal::LeftHand), 0.0f) << "weights hold for one pass";

    reach.reach = false;
    const glm::quat armRest(1, 0, 0, 0);
    rig.frames(1, 0.1f);
    EXPECT_EQ(rig.upperArm.localRotation(), armRest) << "without a goal the arm is back in its animated pose";
}

TEST(AnimatorIk, BonesThatAreNotAChainAreRefused) {
    AnimTestRig rig;
    engine::LogCapture log;
    // The bones are given from the hand inwards; a chain runs from upper arm to forearm to hand,
    // each below the one before.
    rig.animator.setIkChain(IkGoal::RightHand, rig.hand, rig.forearm, rig.upperArm);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "do not form a chain"));
}
