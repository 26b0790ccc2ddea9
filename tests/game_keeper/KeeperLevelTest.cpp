#include "KeeperFixture.hpp"

#include "engine/core/Log.hpp"
#include "game/tuning/GKDebug.hpp"

namespace {

class Levels : public KeeperFixture {};

// The scene before its first frame, with nothing yet to pick a level.
class NoLevelYet : public KeeperFixture {
protected:
    NoLevelYet() : KeeperFixture(false) {
        fly().setEnabled(false);
        world().findComponent<game::GKDebug>()->setEnabled(false);
    }
};

} // namespace

TEST_F(Levels, EachLevelSetsTheDiveWindowTheFlyDistanceAndTheControllers) {
    struct Case {
        int level;
        float delayFactor, flyDistance;
    };
    for (const Case& c :
         {Case{0, 0.3f, 0.5f}, Case{1, 0.7f, 0.9f}, Case{5, 1.0f, 1.4f}, Case{12, 1.0f, 2.1f}, Case{13, 1.0f, 1.1f}}) {
        const std::size_t events = count("GoalKeeperLevel.EventChangeLevel");
        levels().setLevel(c.level);
        EXPECT_EQ(levels().level(), c.level);
        EXPECT_FLOAT_EQ(keeper()._delayFactor, c.delayFactor) << c.level;
        EXPECT_FLOAT_EQ(fly()._deltaDistance, c.flyDistance) << c.level;
        EXPECT_EQ(animator().controller(), levels()._animatorControllers[static_cast<std::size_t>(c.level)]);
        EXPECT_EQ(cloneAnimator().controller(), levels()._animatorControllerClones[static_cast<std::size_t>(c.level)]);
        ASSERT_EQ(count("GoalKeeperLevel.EventChangeLevel"), events + 1) << "one event per level change";
        EXPECT_EQ(lines("GoalKeeperLevel.EventChangeLevel").back()["index"], c.level);
        EXPECT_FLOAT_EQ(lines("GoalKeeperLevel.EventChangeLevel").back()["flyDistance"].get<float>(), c.flyDistance);
    }
    EXPECT_EQ(levels().getMaxLevel(), 13);
    EXPECT_EQ(levels()._animatorControllers.size(), 14u);
    EXPECT_EQ(levels()._animatorControllerClones.size(), 14u);
}

TEST_F(Levels, LevelsPastTheTableAreRefusedWithAWarning) {
    levels().setLevel(4);
    const std::size_t events = count("GoalKeeperLevel.EventChangeLevel");
    engine::LogCapture log;
    levels().setLevel(14);
    levels().setLevel(20);
    levels().setLevel(-1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Level 14 excceed tha max level : 14"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Level 20 excceed tha max level : 14"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Level -1 excceed tha max level : 14"));
    EXPECT_EQ(levels().level(), 4);
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 1.3f);
    EXPECT_EQ(count("GoalKeeperLevel.EventChangeLevel"), events);
}

TEST_F(Levels, TheHumanLevelRemembersTheLevelToGoBackTo) {
    levels().setLevel(5);
    levels().setGKControlByHuman();
    EXPECT_EQ(levels().level(), 13);
    EXPECT_EQ(levels().previousLevel(), 5);
    levels().setLevel(13);
    EXPECT_EQ(levels().previousLevel(), 5) << "leaving 13 for 13 keeps the remembered level";
    levels().setGKPreviousLevel();
    EXPECT_EQ(levels().level(), 5);
    EXPECT_FLOAT_EQ(keeper()._delayFactor, 1.0f);
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 1.4f);
}

TEST_F(Levels, TheKeeperWalksAtItsLevelsSpeed) {
    fly().setEnabled(false); // it would stop an AI keeper's walk between shots
    struct Case {
        int level;
        int move;
        float metresPerSecond; // along x
    };
    for (const Case& c : {Case{6, 1, -0.8f}, Case{6, -1, 0.8f}, Case{0, -1, 0.08f}, Case{10, 1, -1.2f},
                          Case{13, -1, 1.04f}, Case{6, 0, 0.0f}}) {
        levels().setLevel(c.level);
        animator().setInteger("move", c.move);
        const float before = keeperPosition().x;
        frames(60);
        EXPECT_NEAR(keeperPosition().x - before, c.metresPerSecond, 2e-3f) << c.level << " " << c.move;
    }
    rootMotion()._shouldMove = false;
    animator().setInteger("move", 1);
    const float before = keeperPosition().x;
    frames(30);
    EXPECT_FLOAT_EQ(keeperPosition().x, before) << "a scene may keep the keeper from walking";
}

TEST_F(NoLevelYet, BeforeAnyLevelTheKeeperCannotWalk) {
    animator().setInteger("move", -1);
    frames(1); // the kick's start puts the keeper on its spot
    const float before = keeperPosition().x;
    frames(30);
    EXPECT_FLOAT_EQ(keeperPosition().x, before);
    EXPECT_EQ(animator().currentStateName(), "move left") << "the clip plays, the keeper stays";
    levels().setLevel(6);
    frames(30);
    EXPECT_NEAR(keeperPosition().x - before, 0.4f, 2e-3f);
}
