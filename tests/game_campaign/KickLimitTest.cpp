#include "CampaignFixture.hpp"

#include "engine/core/SceneObject.hpp"

#include <string>
#include <vector>

namespace {

// The kick limit at the player's pacing: the number of kicks the level gives, the last of them
// judged before the level can fail.
class KickLimit : public CampaignFixture {
protected:
    std::size_t verdicts() { return session->trace().linesOf("GoalDetermine.EventFinishShoot").size(); }
    bool ended() { return shown("WinPanel") || shown("FailPanel"); }
    // Frames until the kick volume has counted `kicks` kicks; whether it did.
    bool untilCounted(int kicks) {
        for (int i = 0; i < 120 && label("KicksDoneLabel") != std::to_string(kicks); ++i)
            frames(1);
        return label("KicksDoneLabel") == std::to_string(kicks);
    }
    // Frames until the next verdict; whether one came.
    bool untilVerdict() {
        const std::size_t before = verdicts();
        for (int i = 0; i < 900 && verdicts() == before; ++i)
            frames(1);
        return verdicts() > before;
    }
};

TEST_F(KickLimit, ALevelFailsOnlyOnceItsLastKickIsJudgedShortOfItsGoalsAndAGoalByItWins) {
    struct Case {
        const char* what;
        int goals, kicks;
        std::vector<glm::vec2> aims;
        bool won;
    };
    const std::vector<Case> cases{
        {"every kick wide", 1, 2, {kWide, kWide}, false},
        {"the one goal by the last kick", 1, 2, {kWide, kScoring}, true},
        {"a goal from each kick", 2, 2, {kScoring, kScoring}, true},
        {"the last kick's goal one short", 3, 3, {kScoring, kWide, kScoring}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open({{"coins", 100}}, c.goals, c.kicks);
        for (std::size_t i = 0; i + 1 < c.aims.size(); ++i) {
            kick(c.aims[i]);
            ASSERT_FALSE(ended()) << "kick " << i + 1;
        }
        const std::size_t judged = verdicts();
        swipe(c.aims.back());
        ASSERT_TRUE(untilCounted(c.kicks));
        ASSERT_EQ(verdicts(), judged) << "counted as it is taken";
        EXPECT_FALSE(shown("FailPanel")) << "the last kick is still in play";
        EXPECT_GT(world().time().timeScale(), 0.0f);
        ASSERT_TRUE(untilVerdict());
        // A miss fails the level as it is judged; a goal ends it through the goal volume.
        if (!c.won) {
            EXPECT_TRUE(shown("FailPanel")) << "failed as it was judged";
        }
        for (int i = 0; i < 300 && !ended(); ++i)
            frames(1);
        frames(120);
        EXPECT_EQ(shown("WinPanel"), c.won);
        EXPECT_EQ(shown("FailPanel"), !c.won);
        EXPECT_EQ(logged("Game Complete!"), c.won ? 1 : 0);
        EXPECT_EQ(logged("Game fail!"), c.won ? 0 : 1);
        EXPECT_EQ(store().getInt("coins"), c.won ? 150 : 100);
        EXPECT_EQ(label("KicksDoneLabel"), std::to_string(c.kicks)) << "no kick beyond the limit";
    }
}

TEST_F(KickLimit, AtTheClassicPacingTheLastKickFailsTheLevelAsItIsTakenBeforeItCanScore) {
    classic = true;
    open({}, 1, 2);
    kick(kWide);
    ASSERT_FALSE(ended());
    swipe(kScoring);
    const std::size_t judged = verdicts();
    ASSERT_TRUE(untilCounted(2));
    EXPECT_TRUE(shown("FailPanel"));
    EXPECT_EQ(verdicts(), judged) << "before its verdict";
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    frames(120);
    EXPECT_EQ(label("GoalsLabel"), "0");
    EXPECT_FALSE(shown("WinPanel"));
}

TEST_F(KickLimit, AGoalTheNetsVolumeNeverCountsStillFailsTheLevelAtTheNextTurn) {
    // The goal volume moved out of the ball's reach: the judge's goal is never counted.
    open({}, 1, 1);
    world().find("GoalVolume")->setPosition({0.0f, 1.0f, 60.0f});
    swipe(kScoring);
    ASSERT_TRUE(untilVerdict());
    ASSERT_TRUE(session->trace().linesOf("GoalDetermine.EventFinishShoot").back()["isGoal"].get<bool>());
    EXPECT_FALSE(ended()) << "the ball may still reach the net";
    for (int i = 0; i < 600 && !ended(); ++i)
        frames(1);
    EXPECT_TRUE(shown("FailPanel"));
    EXPECT_EQ(label("GoalsLabel"), "0");
    EXPECT_EQ(logged("Game fail!"), 1);
}

} // namespace
