/*
 * Plays aimed kicks and checks which of them slow the game clock, when the slowing begins and
 * ends, and what a new turn or a pause does to it. The tests write their settings straight into
 * the shared SlowMotion object, place the ball, kick and step frames. They read the result from
 * the world's current time scale, from the object's own fields, or from the "timeScale" lines of
 * the trace, which also show changes that have passed by the time a test looks. One object serves
 * all the kicks of a test, so its count and mode carry over from kick to kick.
 */
#include "tests/game_kick/SwipeFixture.hpp"

#include "game/presentation/SlowMotion.hpp"

#include <string>
#include <vector>

namespace {

class SlowMotionTest : public SwipeFixture {
protected:
    SlowMotionTest() : SwipeFixture({640, 960}, true) {}

    game::SlowMotion& slow() { return *game::SlowMotion::share; }
    float timeScale() { return world().time().timeScale(); }

    // Time-scale changes written to the trace from line `from` on.
    std::vector<float> scalesSince(std::size_t from) {
        // `from` is the trace's length noted before the action, so earlier kicks are left out. An
        // empty result means that no change was logged.
        std::vector<float> scales;
        const auto& lines = session->trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i]["event"] == "timeScale") scales.push_back(lines[i]["value"].get<float>());
        return scales;
    }
    // Frames until the next verdict (or the limit).
    void untilNextVerdict(int limit = 1200) {
        // Compares with the count at entry because earlier kicks of the same test have left their
        // verdicts. The assertion below ends only this helper, so the caller carries on after a
        // failure.
        const std::size_t before = verdicts().size();
        for (int i = 0; i < limit && verdicts().size() == before; ++i)
            frames(1);
        ASSERT_GT(verdicts().size(), before) << "no verdict within " << limit << " frames";
    }
    // A kick into the middle of the goal from the penalty spot, played to its verdict and then
    // followed by a new turn; whether it went into slow motion on the way.
    bool slowedKick(glm::vec2 at = {0.0f, 1.0f}) {
        placeBall(0.0f, -16.0f);
        // Marked after the ball is placed, so changes made by placing it do not count as the
        // kick's.
        const std::size_t from = session->trace().lines().size();
        kickAt(at);
        untilNextVerdict();
        frames(30);
        // Read before the new turn below, which itself returns the clock to normal speed.
        const std::vector<float> scales = scalesSince(from);
        world().service<game::TurnReset>().run(glm::vec2{0.0f, -16.0f});
        EXPECT_EQ(timeScale(), 1.0f) << "the new turn runs at normal speed";
        return std::find(scales.begin(), scales.end(), 0.1f) != scales.end();
    }
};

// One setting with what it should give. The test runs as many kicks as `slowed` has entries and
// indexes `counts` with the same number, so both lists need the same length.
struct Selection {
    const char* mode;
    int afterCount;
    std::vector<bool> slowed; // kick by kick
    std::vector<int> counts;  // _count after each kick
};

TEST_F(SlowMotionTest, WhichKicksAreSlowed) {
    // With 4, the count goes 1, 2, 3 and back to 0, and in "Sometimes" the kick that brings it to
    // 0 is the slowed one. "Always" and "Never" move the count in the same way. With 1 or 0 it is
    // back at 0 after each kick, so each one is slowed in "Sometimes".
    const Selection cases[] = {
        {"Sometimes", 4, {false, false, false, true, false, false, false, true}, {1, 2, 3, 0, 1, 2, 3, 0}},
        {"Always", 4, {true, true, true, true, true}, {1, 2, 3, 0, 1}},
        {"Sometimes", 1, {true, true, true}, {0, 0, 0}},
        {"Sometimes", 0, {true, true, true}, {0, 0, 0}},
        {"Never", 4, {false, false, false, false, false}, {1, 2, 3, 0, 1}},
        {"Never", 0, {true, true}, {0, 0}},
    };
    for (const Selection& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " every " + std::to_string(c.afterCount));
        slow()._mode = c.mode;
        slow()._slowMotionAfterCount = c.afterCount;
        // The cases share one object, so the count left by the last case must be cleared for the
        // listed sequence to hold.
        slow()._count = 0;
        for (std::size_t kick = 0; kick < c.slowed.size(); ++kick) {
            EXPECT_EQ(slowedKick(), c.slowed[kick]) << "kick " << kick + 1;
            EXPECT_EQ(slow()._count, c.counts[kick]) << "kick " << kick + 1;
        }
    }
}

// Sets neither mode nor interval, so the result comes from the scene's own values.
TEST_F(SlowMotionTest, TheSceneStartsInModeSometimesAndSlowsTheFourthKickOnly) {
    EXPECT_EQ(slow()._mode, "Sometimes");
    // The timing test below measures the ball's distance from the origin, which matches the
    // distance from this object only while it stands there.
    EXPECT_EQ(slow().sceneObject().position(), glm::vec3(0.0f));
    for (int kick = 1; kick <= 4; ++kick)
        EXPECT_EQ(slowedKick(), kick == 4) << "kick " << kick;
}

TEST_F(SlowMotionTest, SlowMotionStartsNearTheGoalAndLastsSixRealSeconds) {
    slow()._mode = "Always";
    placeBall(0.0f, -16.0f);
    kickAt({0.0f, 1.0f});
    // The ball starts at z = -16. Stopping at z = 1 ends the loop for a kick that is not slowed,
    // and the assertion below then reports it.
    while (timeScale() == 1.0f && shoot().ballObject()->position().z < 1.0f)
        frames(1);
    ASSERT_EQ(timeScale(), 0.1f);
    EXPECT_LT(glm::length(shoot().ballObject()->position()), 3.0f + 0.3f) << "within range, give or take a step";
    EXPECT_GT(glm::length(shoot().ballObject()->position()), 3.0f - 0.5f) << "not long after it came in range";
    const double began = world().time().realTime();
    // The limit of 10 real seconds keeps a slow motion that does not end from hanging the test.
    while (timeScale() != 1.0f && world().time().realTime() - began < 10.0)
        frames(1);
    // Slow-motion steps come every 0.08 real seconds, so the end is known to within one.
    EXPECT_NEAR(world().time().realTime() - began, 6.0, 0.1);
    // The flag stays set after the clock is back to normal, which marks this kick as having had
    // its slow motion.
    EXPECT_TRUE(slow()._slowMotionActive);
    frames(60);
    EXPECT_EQ(timeScale(), 1.0f) << "at most once a kick";
}

TEST_F(SlowMotionTest, AChosenKickThatNeverComesNearTheGoalCentreKeepsNormalSpeed) {
    slow()._mode = "Always";
    EXPECT_FALSE(slowedKick({9.0f, 1.0f}));
    // The helper has already run a new turn here, so the choice is expected to outlive it.
    EXPECT_TRUE(slow()._slowMotion);
    EXPECT_FALSE(slow()._slowMotionActive);
}

TEST_F(SlowMotionTest, AResetDuringSlowMotionRestoresNormalSpeedAtOnceAndRearms) {
    slow()._mode = "Always";
    placeBall(0.0f, -16.0f);
    kickAt({0.0f, 1.0f});
    for (int i = 0; i < 400 && timeScale() != 0.1f; ++i)
        frames(1);
    ASSERT_EQ(timeScale(), 0.1f);
    // Twenty frames are about a third of a second, well inside the six seconds, so only the reset
    // can bring the speed back.
    frames(20);
    world().service<game::TurnReset>().run(glm::vec2{0.0f, -16.0f});
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(slow()._slowMotionActive);
    EXPECT_TRUE(slow().enabled());
    frames(60);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(slowedKick()) << "the next chosen kick is slowed again";
}

TEST_F(SlowMotionTest, ATurnThatPutsTheBallNearTheGoalCentreSlowsNothingUntilAKick) {
    // A replay goes back to where its kick was launched, which for a computer shot may be a ball
    // that rolled back out of the net: a metre from the line, inside the range.
    slow()._mode = "Always";
    ASSERT_TRUE(slowedKick());
    const std::size_t from = session->trace().lines().size();
    // About 2.2 m from the centre along the ground, from 2.0 across and 0.9 back, so inside the
    // range of 3.
    placeBall(2.0f, -0.9f);
    frames(60);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(scalesSince(from).empty());
    EXPECT_TRUE(slowedKick()) << "the next kick is slowed as chosen";
}

TEST_F(SlowMotionTest, PauseFreezesTheGameAndUnpauseResumesTheSlowMotionWhereItWas) {
    slow()._mode = "Always";
    placeBall(0.0f, -16.0f);
    kickAt({0.0f, 1.0f});
    for (int i = 0; i < 400 && timeScale() != 0.1f; ++i)
        frames(1);
    frames(60);
    ASSERT_EQ(timeScale(), 0.1f);
    const float elapsed = slow()._slowMotionTimeCount;
    const glm::vec3 ball = shoot().ballObject()->position();
    const double gameTime = world().time().time();

    // The clock goes to 0, while _currentTimeScale keeps the 0.1 that unPause puts back.
    slow().pause();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(slow()._currentTimeScale, 0.1f);
    EXPECT_FALSE(slow().enabled());
    // Ten real seconds, longer than a whole slow motion, so a count that ran on during the pause
    // would show.
    frames(600);
    EXPECT_EQ(timeScale(), 0.0f) << "nothing raises a paused clock";
    EXPECT_EQ(world().time().time(), gameTime);
    EXPECT_EQ(shoot().ballObject()->position(), ball);
    EXPECT_EQ(slow()._slowMotionTimeCount, elapsed);

    slow().unPause();
    EXPECT_EQ(timeScale(), 0.1f);
    // Ten frames are about 0.17 s, within the 0.3 allowed below. A count restarted from zero would
    // fall short of `elapsed`.
    frames(10);
    EXPECT_EQ(timeScale(), 0.1f);
    EXPECT_GT(slow()._slowMotionTimeCount, elapsed);
    EXPECT_LT(slow()._slowMotionTimeCount, elapsed + 0.3f) << "continued, not restarted";
}

// The pause saves whatever scale was running, so here unPause gives back 1 and starts no slow
// motion.
TEST_F(SlowMotionTest, PauseAtNormalSpeedComesBackAtNormalSpeed) {
    slow().pause();
    EXPECT_EQ(slow()._currentTimeScale, 1.0f);
    frames(5);
    slow().unPause();
    frames(1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(slow().enabled());
}

} // namespace
