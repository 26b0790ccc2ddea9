/*
 * Schedules callbacks through RunAfter in a bare world and steps the frames by hand, checking when
 * a task runs and what is left afterwards. Tasks belong to an owner object, and cancelling works
 * per owner. A pending task shows up in two places, the owner's array in the shared hash and a
 * scene object named "RunAfter", so tests look at run counts as well as leftovers.
 */
#include "game/shared/RunAfter.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

using game::RunAfter;

namespace {

struct RunAfterFixture : ::testing::Test {
    engine::World world;
    // The world must be declared first: members initialise in order, and both references come from
    // it.
    engine::SceneObject& owner = world.createObject("owner");
    engine::SceneObject& other = world.createObject("other");

    void frames(int n, float step = 0.1f) {
        for (int i = 0; i < n; ++i)
            world.frame(step);
    }
    std::size_t runnerObjects() const {
        return static_cast<std::size_t>(std::count_if(world.objects().begin(), world.objects().end(),
                                                      [](const auto& o) { return o->name() == "RunAfter"; }));
    }
    std::size_t pending(engine::SceneObject& o) { return RunAfter::Hash()[o.trackedId()].size(); }
};

} // namespace

TEST_F(RunAfterFixture, CancelledBeforeItsTimeNeverRunsAndLeavesNothingBehind) {
    int runs = 0;
    RunAfter::runAfter(
        owner, [&] { ++runs; }, 1.5f);
    RunAfter::runAfter(
        owner, [&] { ++runs; }, 1.5f);
    frames(10); // 1 s
    RunAfter::removeTasks(owner);
    // Reaches 2 s, past the 1.5 s at which both tasks would have run.
    frames(10);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(pending(owner), 0u);
    EXPECT_EQ(runnerObjects(), 0u);
}

TEST_F(RunAfterFixture, OwnersAreIndependentAndARunTaskLeavesItsOwnersArray) {
    int ownerRuns = 0;
    int otherRuns = 0;
    RunAfter::runAfter(
        owner, [&] { ++ownerRuns; }, 0.5f);
    RunAfter::runAfter(
        other, [&] { ++otherRuns; }, 0.5f);
    RunAfter::removeTasks(owner);
    frames(7);
    EXPECT_EQ(ownerRuns, 0);
    EXPECT_EQ(otherRuns, 1);
    EXPECT_EQ(pending(other), 0u);
    EXPECT_EQ(runnerObjects(), 0u);
}

TEST_F(RunAfterFixture, ZeroDelayRunsOnTheFollowingFrameNeverInsideTheCall) {
    int runs = 0;
    RunAfter::runAfter(
        owner, [&] { ++runs; }, 0.0f);
    EXPECT_EQ(runs, 0);
    frames(1, 0.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(RunAfterFixture, TimeScaleStretchesAndZeroHoldsThePendingTask) {
    int runs = 0;
    world.frame(0.0f);
    RunAfter::runAfter(
        owner, [&] { ++runs; }, 1.0f);
    world.time().setTimeScale(0.0f);
    frames(30);
    EXPECT_EQ(runs, 0);
    world.time().setTimeScale(0.5f);
    frames(19); // 0.95 s of game time
    EXPECT_EQ(runs, 0);
    // One more frame would land on 1.0 s, where rounding could decide; two reach 1.05 s.
    frames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(RunAfterFixture, ATaskThatCancelsItsOwnOwnerIsCleanedUpOnceAndSafely) {
    int runs = 0;
    RunAfter::runAfter(
        owner,
        [&] {
            ++runs;
            RunAfter::removeTasks(owner); // what the new-turn reset does
        },
        0.1f);
    // Adding 100 tells the tasks apart: 1 means only the first ran, 101 that both did.
    RunAfter::runAfter(
        owner, [&] { runs += 100; }, 0.5f);
    frames(8);
    EXPECT_EQ(runs, 1) << "the second task was cancelled by the first";
    EXPECT_EQ(runnerObjects(), 0u);
    // An owner that never had a task must be accepted too.
    RunAfter::removeTasks(world.createObject("never scheduled"));
}

TEST_F(RunAfterFixture, EmptyTaskStillUnlinksAndDestroysItsRunner) {
    RunAfter::runAfter(owner, {}, 0.1f);
    frames(3);
    EXPECT_EQ(pending(owner), 0u);
    EXPECT_EQ(runnerObjects(), 0u);
}

TEST_F(RunAfterFixture, ATaskWhoseOwnerWasDestroyedIsDroppedNotRun) {
    int runs = 0;
    RunAfter::runAfter(
        owner, [&] { ++runs; }, 0.5f);
    // Destroyed without removeTasks, so the pending task itself has to notice that its owner is
    // gone.
    owner.destroy();
    frames(8);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(runnerObjects(), 0u);
}
