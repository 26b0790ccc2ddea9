/*
 * Plays matches between two players and reads the outcome off the labels, the scores and the
 * result. The match tests choose how the goal meets each kick, swipe, and run on to the next turn,
 * so the score builds up from known outcomes. The input tests move the pointer themselves, running
 * frames between the steps, to see whether a drag walks the keeper or kicks the ball.
 */
#include "MatchFixture.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "game/flow/TwoPlayerMatch.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/wall/Wall.hpp"

namespace {

class TwoPlayers : public MatchFixture {
protected:
    TwoPlayers() : MatchFixture("duel-2p") {}
    game::TwoPlayerMatch& match() { return *world().findComponent<game::TwoPlayerMatch>(); }

    // One kick by swipe against the goal as given, played to the next turn (or the result).
    bool kick(Goal meets) {
        // The goal is set before the swipe and put back to Kept only after the turn has played
        // out, so the choice holds for the whole kick and does not carry over to the next one.
        goalFor(meets);
        const bool goal = swipeAt(kMiddle);
        EXPECT_TRUE(untilNextTurn());
        goalFor(Goal::Kept);
        return goal;
    }
    void expectTurn(int kicker) {
        EXPECT_EQ(text("TextKicker"), "Player " + std::to_string(kicker) + " kicks");
        EXPECT_EQ(text("TextKeeper"), "Player " + std::to_string(3 - kicker) + " keeps");
        EXPECT_FALSE(game::GoalKeeperHorizontalFly::share->IsAIControl()) << "a player keeps";
        EXPECT_TRUE(game::SwitchCamera::share->IsFront()) << "seen from behind the ball";
        widget<engine::Button>("GKMoveLeftButton");
        widget<engine::Button>("GKMoveRightButton");
    }
};

} // namespace

TEST_F(TwoPlayers, TakeTurnsToKickAndKeepFromOneSpotAndTheOneAheadAfterFivePairsWins) {
    for (int pair = 0; pair < 5; ++pair) {
        SCOPED_TRACE(pair + 1);
        EXPECT_EQ(text("TextCountTurn"), std::to_string(pair + 1));
        // The counter is zero-based: the wall stands in the second and fourth pairs only.
        EXPECT_EQ(game::Wall::share->_isWall, pair == 1 || pair == 3);
        expectTurn(1);
        const glm::vec2 spot{striker().BallPositionX(), striker().BallPositionZ()};
        ASSERT_TRUE(kick(Goal::Empty)) << "Player 1's swipe kicks against a keeping player";
        EXPECT_EQ(text("TextGoalsPlayer1"), std::to_string(pair + 1));
        expectTurn(2);
        EXPECT_EQ(glm::vec2(striker().BallPositionX(), striker().BallPositionZ()), spot) << "swapped on one spot";
        // Player 1 leads 3 : 0 after three pairs, which two more kicks could not level, yet the
        // loop still expects the fourth and fifth pairs to be played in full.
        ASSERT_FALSE(kick(Goal::Boarded));
        EXPECT_EQ(text("TextGoalsPlayer2"), "0");
    }
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), "Player 1 wins");
    for (const char* turn : {"TextKicker", "TextKeeper"})
        EXPECT_EQ(engine::findWidget<engine::TextLabel>(world(), turn), nullptr) << turn << " left up after the match";
    EXPECT_EQ(match().goals(1), 5);
    EXPECT_EQ(match().goals(2), 0);
}

TEST_F(TwoPlayers, ALevelScoreAfterTheLastPairPlaysPairsUntilOneIsNotLevel) {
    match().maxTurn = 1;
    // Restarting after the change gives a new match with one regular pair, so the second and third
    // pairs below are extra ones.
    widget<engine::Button>("RestartButton").click();
    struct Pair {
        Goal player1, player2;
    };
    // Level at 0 : 0 and at 1 : 1, then Player 2 ahead in the third pair.
    const Pair pairs[] = {{Goal::Boarded, Goal::Boarded}, {Goal::Empty, Goal::Empty}, {Goal::Boarded, Goal::Empty}};
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair + 1);
        ASSERT_FALSE(resultShown()) << "a level score plays on";
        EXPECT_EQ(text("TextCountTurn"), std::to_string(pair + 1));
        expectTurn(1);
        kick(pairs[pair].player1);
        // In the second pair Player 1 is ahead 1 : 0 at this point with the regular pair already
        // used up, so a match that ended on any lead would stop here.
        ASSERT_FALSE(resultShown()) << "never before the pair is complete";
        expectTurn(2);
        kick(pairs[pair].player2);
    }
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), "Player 2 wins");
    EXPECT_EQ(text("TextGoalsPlayer1"), "1");
    EXPECT_EQ(text("TextGoalsPlayer2"), "2");
}

TEST_F(TwoPlayers, NoPairsShowsADrawAtOnceAndARestartStartsAgain) {
    // A goal first, so that the 0 on the label after the restart shows that the score was cleared.
    ASSERT_TRUE(kick(Goal::Empty));
    match().maxTurn = 0;
    const std::size_t turnsBefore = turns();
    widget<engine::Button>("RestartButton").click();
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), "Duel");
    EXPECT_EQ(text("TextGoalsPlayer1"), "0");
    seconds(5.0f);
    EXPECT_EQ(turns(), turnsBefore) << "nothing pending, no kick";
    match().maxTurn = 5;
    widget<engine::Button>("RestartButton").click();
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(text("TextCountTurn"), "1");
    expectTurn(1);
}

TEST_F(TwoPlayers, ADragAlongTheBottomWalksTheKeeperAndAPressAboveItIsTheKickers) {
    const auto keeperX = [] { return game::GoalKeeper::share->sceneObject().position().x; };
    // Leaves the pointer down, so that the caller can either release it or carry the same press
    // on. The thirty frames give the keeper time to walk.
    const auto drag = [&](glm::vec2 from, glm::vec2 by) {
        world().input().pressPointer(from);
        frames(1);
        world().input().movePointer(from + by);
        frames(30);
    };
    const glm::vec3 ball = striker().mainCamera()->worldToScreenPoint(ballPosition());
    ASSERT_GT(ball.y, 0.17f * 960.0f) << "the ball stands above the keeper's strip";

    float x = keeperX();
    // Goes from y 110 to y 150, both under the strip's edge at 0.17 x 960 = 163.2.
    drag({320.0f, 110.0f}, {100.0f, 40.0f});
    world().input().releasePointer();
    frames(1);
    EXPECT_GT(keeperX(), x + 0.3f) << "dragged right in the kicker's view, toward +x";
    EXPECT_EQ(kicks(), 0u) << "the keeper's drag never kicks, even rising";

    // The kicker's press, dragged sideways as far before it rises: the keeper stands, then the
    // rise kicks.
    x = keeperX();
    // The same 100 to the right as before, but pressed on the ball: where a drag starts decides
    // whose it is.
    drag({ball.x, ball.y}, {100.0f, 0.0f});
    EXPECT_NEAR(keeperX(), x, 0.05f);
    world().input().movePointer({ball.x + 100.0f, ball.y + 300.0f});
    frames(1);
    world().input().releasePointer();
    frames(1);
    EXPECT_EQ(kicks(), 1u);
}

// Lying down the view shows the ball lower, an eighth of the height up: the keeper's strip
// stays below it there, so a swipe from the ball still kicks and a drag beneath it still walks.
TEST_F(TwoPlayers, OnALandscapeScreenTheBallStandsAboveTheKeepersStrip) {
    const auto keeperX = [] { return game::GoalKeeper::share->sceneObject().position().x; };
    world().screen().setSize(700, 394);
    frames(2);
    const glm::vec3 ball = striker().mainCamera()->worldToScreenPoint(ballPosition());
    // 0.17 x 394 is about 67, so a strip of that fixed share would cover the ball and take the
    // kicker's press.
    ASSERT_LT(ball.y, 0.17f * 394.0f) << "lower than the upright strip reaches";

    const float x = keeperX();
    world().input().pressPointer({200.0f, 8.0f});
    frames(1);
    world().input().movePointer({300.0f, 12.0f});
    frames(30);
    world().input().releasePointer();
    frames(1);
    EXPECT_GT(keeperX(), x + 0.3f) << "the drag beneath the ball walks the keeper";

    world().input().pressPointer({ball.x, ball.y});
    frames(1);
    for (int step = 1; step <= 3; ++step) {
        world().input().movePointer({ball.x, ball.y + 50.0f * static_cast<float>(step)});
        frames(1);
    }
    world().input().releasePointer();
    frames(1);
    EXPECT_EQ(kicks(), 1u) << "a swipe from the ball kicks";
}
