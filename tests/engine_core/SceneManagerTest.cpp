/*
 * Checks how scenes replace one another in a World, directly through activateNow or in the course
 * of a frame through load, loadAsync and reload. The fixture registers two scenes, and a component
 * in the first counts its own destruction, which tells a rebuilt scene from one left alone even
 * though the object names match. Asynchronous loads are followed through the operation they
 * return: its progress, its activation switch, and what happens once it is let go. One further
 * test covers the order in which a world walks its services.
 */
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

using engine::SceneManager;
using engine::World;

namespace {

struct Counted : engine::Component {
    int* destroyed;
    explicit Counted(int* d) : destroyed(d) {}
    void onDestroyed() override { ++*destroyed; }
};

struct ScenesFixture : ::testing::Test {
    // Declared before scenes, whose initialiser fetches the manager from it; members are built in
    // declaration order.
    World world;
    SceneManager& scenes = world.service<SceneManager>();
    int destroyed = 0;

    ScenesFixture() {
        // The builder runs at every activation, so a reload creates a second Counted that reports
        // to the same counter.
        scenes.registerScene(0, "first", [this](World& w) { w.createObject("a").addComponent<Counted>(&destroyed); });
        scenes.registerScene(1, "second", [](World& w) { w.createObject("b"); });
    }
};

} // namespace

TEST_F(ScenesFixture, LoadReplacesTheSceneAtTheEndOfTheFrameKeepingKeptObjects) {
    scenes.activateNow(0);
    world.createObject("kept").setKeepAcrossLoads(true);
    ASSERT_TRUE(scenes.load("second"));
    EXPECT_NE(world.find("a"), nullptr) << "still there until the frame ends";
    world.frame(0.016f);
    EXPECT_EQ(world.find("a"), nullptr);
    EXPECT_NE(world.find("b"), nullptr);
    EXPECT_NE(world.find("kept"), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scenes.activeScene()->name, "second");
    EXPECT_FALSE(scenes.load(7));
}

TEST_F(ScenesFixture, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes.activateNow(0);
    auto op = scenes.loadAsync(1);
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i)
        world.frame(0.016f);
    // Ten frames are ample for a scene without preparation steps, so what stops progress at 0.9 is
    // the withheld permission.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeScene()->index, 0);
    op->allowSceneActivation = true;
    world.frame(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.activeScene()->index, 1);
}

TEST_F(ScenesFixture, ReloadBuildsTheActiveSceneAfresh) {
    scenes.activateNow(0);
    scenes.reload();
    world.frame(0.016f);
    // The name "a" exists before and after, so only this count proves that the old object went and
    // the one found is new.
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(world.find("a"), nullptr);
}

namespace {

struct EarlyService : engine::WorldService {
    explicit EarlyService(World&) {}
    int order() const override { return -1; }
};

// Uses, for the first time, a service that goes before it in the frame's walk.
struct LateService : engine::WorldService {
    explicit LateService(World& w) : world(w) {}
    int order() const override { return 50; }
    void endFrame() override {
        ++ends;
        // The new service sorts before this one, -1 against 50, while the walk is under way. A
        // walk by plain position would see [late] become [early, late] and meet this service again
        // at the next position.
        world.service<EarlyService>();
    }
    World& world;
    int ends = 0;
};

} // namespace

TEST(WorldServices, AServiceFirstUsedInAHookDoesNotRunTheOthersTwice) {
    World world;
    auto& late = world.service<LateService>();
    world.frame(0.016f);
    EXPECT_EQ(late.ends, 1);
}

TEST_F(ScenesFixture, AsyncLoadRunsOnePreparationStepAFrameAndFailsForAnUnknownScene) {
    std::vector<int> stepFrames;
    std::vector<SceneManager::PreparationStep> steps;
    for (int i = 0; i < 4; ++i)
        steps.push_back([&](World& w) { stepFrames.push_back(w.time().frameCount()); });
    scenes.registerScene(
        2, "third", [](World& w) { w.createObject("c"); }, steps);
    scenes.activateNow(0);
    EXPECT_EQ(scenes.loadAsync(9), nullptr);
    auto op = scenes.loadAsync(2);
    world.frame(0.016f);
    // One of four steps is done, and preparation fills the first 0.9 of the progress: 1/4 × 0.9 =
    // 0.225.
    EXPECT_FLOAT_EQ(op->progress(), 0.225f);
    EXPECT_NE(world.find("a"), nullptr) << "the current scene runs on while the next one is prepared";
    for (int i = 0; i < 3; ++i)
        world.frame(0.016f);
    EXPECT_EQ(stepFrames, (std::vector<int>{0, 1, 2, 3}));
    // Not held back, the scene switches in the frame its last step ran.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(world.find("c"), nullptr);
}

TEST_F(ScenesFixture, AHeldLoadThatNobodyHoldsStops) {
    int steps = 0;
    scenes.registerScene(
        2, "third", [](World& w) { w.createObject("c"); },
        std::vector<SceneManager::PreparationStep>(4, [&](World&) { ++steps; }));
    scenes.activateNow(0);
    auto op = scenes.loadAsync(2);
    op->allowSceneActivation = false;
    world.frame(0.016f);
    // Drops the test's hold after one step. The five frames that follow would be enough for the
    // other three steps, so a count still at 1 shows that the load was abandoned.
    op.reset();
    for (int i = 0; i < 5; ++i)
        world.frame(0.016f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(scenes.activeScene()->index, 0);
}
