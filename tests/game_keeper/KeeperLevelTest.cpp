/*
 * Checks what a keeper level changes, in the real swipe scene. Setting a level changes values on
 * the keeper, its dive and both animators and leaves an event in the trace, and the tests read the
 * components as well as the trace. The walk and the dive are then played frame by frame and
 * measured by how far the keeper moves along x, at several time scales, since both must follow the
 * game clock.
 */
#include "KeeperFixture.hpp"

#include "engine/core/Log.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/tuning/GKDebug.hpp"

#include <tuple>
#include <vector>

namespace {

class Levels : public KeeperFixture {};

// The scene before its first frame, with nothing yet to pick a level.
class NoLevelYet : public KeeperFixture {
protected:
    // The scene is built without running a frame, because the components switched off here must be
    // off before the first one, which would otherwise set a level.
    NoLevelYet() : KeeperFixture(false) {
        fly().setEnabled(false);
        world().findComponent<game::GKDebug>()->setEnabled(false);
        world().findComponent<game::DemoShoot>()->setEnabled(false);
    }
};

} // namespace

TEST_F(Levels, EachLevelSetsTheDiveWindowTheFlyDistanceTheWalkAndTheControllers) {
    struct Row {
        float responsive, moveSpeed, flyDistance, delayFactor, hands;
    };
    // Every row of the shipped table, the player's level (13) last.
    const Row table[] = {
        {1.2f, 0.2f, 0.5f, 0.3f, 0.0f},  {1.5f, 0.5f, 0.9f, 0.7f, 0.0f},  {1.8f, 0.8f, 1.1f, 1.0f, 0.0f},
        {2.1f, 1.1f, 1.2f, 1.0f, 0.0f},  {2.4f, 1.4f, 1.3f, 1.0f, 0.03f}, {2.7f, 1.7f, 1.4f, 1.0f, 0.15f},
        {3.0f, 2.0f, 1.5f, 1.0f, 0.15f}, {3.0f, 2.3f, 1.6f, 1.0f, 0.15f}, {3.2f, 2.6f, 1.7f, 1.0f, 0.19f},
        {3.4f, 2.9f, 1.8f, 1.0f, 0.25f}, {3.6f, 3.0f, 1.9f, 1.0f, 0.28f}, {3.8f, 3.0f, 2.0f, 1.0f, 0.31f},
        {4.0f, 3.0f, 2.1f, 1.0f, 0.36f}, {3.0f, 2.6f, 1.1f, 1.0f, 0.25f}};
    ASSERT_EQ(std::size(table), static_cast<std::size_t>(levels().getMaxLevel() + 1));
    for (int level = 0; level <= levels().getMaxLevel(); ++level) {
        const Row& row = table[level];
        const auto index = static_cast<std::size_t>(level);
        // The trace keeps earlier events, the first frame's among them, so the count is compared
        // with one taken just before the change.
        const std::size_t events = count("GoalKeeperLevel.EventChangeLevel");
        levels().setLevel(level);
        EXPECT_EQ(levels().level(), level);
        EXPECT_FLOAT_EQ(keeper()._delayFactor, row.delayFactor) << level;
        EXPECT_FLOAT_EQ(fly()._deltaDistance, row.flyDistance) << level;
        EXPECT_FLOAT_EQ(keeper().handReach(), row.hands) << level;
        EXPECT_EQ(animator().controller(), levels()._animatorControllers[index]);
        EXPECT_EQ(cloneAnimator().controller(), levels()._animatorControllerClones[index]);
        ASSERT_EQ(count("GoalKeeperLevel.EventChangeLevel"), events + 1) << "one event per level change";
        const auto line = lines("GoalKeeperLevel.EventChangeLevel").back();
        EXPECT_EQ(line["index"], level);
        EXPECT_FLOAT_EQ(line["responsive"].get<float>(), row.responsive) << level;
        EXPECT_FLOAT_EQ(line["moveSpeed"].get<float>(), row.moveSpeed) << level;
        EXPECT_FLOAT_EQ(line["flyDistance"].get<float>(), row.flyDistance) << level;
    }
    EXPECT_EQ(levels().getMaxLevel(), 13);
    EXPECT_EQ(levels()._animatorControllers.size(), 14u);
    EXPECT_EQ(levels()._animatorControllerClones.size(), 14u);
}

TEST_F(Levels, LevelsPastTheTableAreRefusedWithAWarning) {
    levels().setLevel(4);
    const std::size_t events = count("GoalKeeperLevel.EventChangeLevel");
    engine::LogCapture log;
    // 14 is the first index past the table, 20 lies well beyond it and -1 below it. The 14 that
    // ends the logged text equals the number of levels, one more than the highest.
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

TEST_F(Levels, TheKeeperWalksAtItsLevelsSpeedOnTheGameClock) {
    fly().setEnabled(false); // it would stop an AI keeper's walk between shots
    struct Case {
        int level;
        int move;
        float timeScale;
        float metresPerSecond; // along x, per second of real time
    };
    // Each expected speed is the level's moveSpeed times 0.4 times the time scale, with the sign
    // opposite to move. Level 10 with move 1 gives 3.0 * 0.4 = 1.2 toward -x; level 13 with move
    // -1 at quarter speed gives 2.6 * 0.4 * 0.25 = 0.26 toward +x.
    for (const Case& c :
         {Case{6, 1, 1.0f, -0.8f}, Case{6, -1, 1.0f, 0.8f}, Case{0, -1, 1.0f, 0.08f}, Case{10, 1, 1.0f, -1.2f},
          Case{13, -1, 1.0f, 1.04f}, Case{6, 0, 1.0f, 0.0f}, Case{6, 1, 0.5f, -0.4f}, Case{13, -1, 0.25f, 0.26f}}) {
        world().time().setTimeScale(c.timeScale);
        levels().setLevel(c.level);
        animator().setInteger("move", c.move);
        // Between the posts, with room for a second of walking either way.
        keeper().sceneObject().setPosition({0.0f, 0.0f, -0.5f});
        const float before = keeperPosition().x;
        // 60 frames of 1/60 s are one second of real time, so the distance walked equals the
        // expected speed.
        frames(60);
        EXPECT_NEAR(keeperPosition().x - before, c.metresPerSecond, 2e-3f)
            << c.level << " " << c.move << " " << c.timeScale;
    }
    world().time().setTimeScale(1.0f);
    rootMotion()._shouldMove = false;
    animator().setInteger("move", 1);
    const float before = keeperPosition().x;
    frames(30);
    EXPECT_FLOAT_EQ(keeperPosition().x, before) << "a scene may keep the keeper from walking";
}

TEST_F(Levels, TheDiveItsSlideAndTheDriftRunOnTheGameClock) {
    levels().setLevel(12);
    // Plays one dive from a fresh turn and returns the state's length with, for each frame, the
    // normalized time and the distance moved along x from the start, so that runs at two time
    // scales can be compared.
    const auto dive = [&](float timeScale) {
        world().service<game::TurnReset>().run(glm::vec2{0.0f, -16.0f});
        // The reset has switched slow motion on again, so it must go off before the time scale is
        // set, or the scale would not last.
        quietSlowMotion();
        world().time().setTimeScale(timeScale);
        frames(1);
        const float start = keeperPosition().x;
        // A dive toward a ball held still past the line, so that nothing changes the dive's
        // parameters while it plays.
        keeper().eventShootBegin();
        fly().eventShoot();
        ball().setUseGravity(false);
        ball().setPosition({0.0f, 1.0f, 1.0f});
        ball().setVelocity(glm::vec3(0.0f));
        target().setPosition({3.2f, 1.0f, 0.0f});
        for (engine::Animator* a : {&animator(), &cloneAnimator()}) {
            a->setFloat("direction", 1.0f);
            a->setFloat("distance", 1.0f);
            a->setFloat("height", 0.5f);
        }
        animator().play("save");
        const float length = animator().currentStateLength();
        std::vector<float> times, xs;
        // The comparison reads up to index 2 * 74 + 1 = 149 of the slow run, so 150 frames are the
        // least that will do.
        for (int i = 0; i < 150; ++i) {
            frames(1);
            times.push_back(animator().currentNormalizedTime());
            xs.push_back(keeperPosition().x - start);
        }
        return std::tuple{length, times, xs};
    };
    const auto [length, normal, normalX] = dive(1.0f);
    const auto [slowLength, slow, slowX] = dive(0.5f);
    ASSERT_FLOAT_EQ(length, slowLength);
    // Index 29 is read after 30 frames, which are 0.5 s of real time and 0.25 s of game time at
    // half speed.
    EXPECT_NEAR(slow[29], 30.0f * kFrame * 0.5f / length, 0.01f) << "the dive at half speed";
    // Index i holds the state after i + 1 frames. For i = 9 the normal run has played 10 frames of
    // 1/60 s and slow[19] has played 20 of 1/120 s, the same game time.
    for (int i : {9, 19, 29, 59, 74}) {
        // Two slow frames are one normal one: the same point of the dive, the same slide and
        // drift. (The body moves in the frame before the animation advances, so the slide shows
        // the dive one frame behind; the drift starts on a frame, so it may be one slow frame
        // of drift apart.)
        EXPECT_NEAR(slow[2 * i + 1], normal[i], 0.01f) << i;
        // The distance covered in the last normal frame; half of it is one slow frame's share,
        // allowed on top of 1 mm.
        const float drift = std::abs(normalX[i] - normalX[i - 1]);
        EXPECT_NEAR(slowX[2 * i], normalX[i], 1e-3f + 0.5f * drift) << i;
    }
    EXPECT_GT(normalX[74], normalX[29] + 0.1f) << "the drift after the dive carried the keeper on";
    world().time().setTimeScale(1.0f);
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
    // Level 6 walks at 0.8 m/s, so half a second gives 0.4 m, toward +x for move -1.
    EXPECT_NEAR(keeperPosition().x - before, 0.4f, 2e-3f);
}
