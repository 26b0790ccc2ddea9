/*
 * Plays the duel and duel-2p scenes to their results with real kicks and checks scores, turn
 * order, waits, wall, restart and result panel. A step usually sets how the goal will meet the
 * next kick with goalFor, plays that kick to its verdict with swipeAt or verdictIsGoal, and moves
 * on with untilNextTurn, which also stops at the result. The match numbers its kicks from 0, two
 * to a pair: even counts belong to the first side, odd ones to the second. Setting maxTurn to 0
 * and restarting is the short way to a result without playing.
 */
#include "MatchFixture.hpp"

#include "engine/core/Pacing.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/PairMatch.hpp"
#include "game/flow/SimpleMatchLogic.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/wall/Wall.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/GoalGeometry.hpp"

#include <cmath>

namespace {

class Duel : public MatchFixture {
protected:
    Duel() : MatchFixture("duel") {}
    game::SimpleMatchLogic& match() { return *world().findComponent<game::SimpleMatchLogic>(); }
    bool aiKeeps() { return game::GoalKeeperHorizontalFly::share->IsAIControl(); }
    bool frontView() { return game::SwitchCamera::share->IsFront(); }

    // Plays one pair, the player's swipe and then the computer's kick each against the goal as
    // given, each to the next turn (or the result). The two verdicts.
    std::pair<bool, bool> playPair(Goal playerMeets, Goal computerMeets) {
        // The goal has to be set before the kick it is meant for, as the kick is played to its
        // verdict inside the next call.
        goalFor(playerMeets);
        const bool player = swipeAt(kMiddle);
        // Checked with EXPECT because ASSERT returns without a value and does not compile in a
        // function that returns a pair.
        EXPECT_TRUE(untilNextTurn());
        goalFor(computerMeets);
        // No input is given here: the computer kicks by itself, and this call just plays on to the
        // verdict.
        const bool computer = verdictIsGoal();
        EXPECT_TRUE(untilNextTurn());
        goalFor(Goal::Kept);
        return {player, computer};
    }
};

} // namespace

TEST_F(Duel, AMatchEndsInTheResultOfItsGoals) {
    // Spots near the middle: from a tight angle the computer can miss even an empty goal.
    striker()._distanceMinX = -3.0f;
    striker()._distanceMaxX = 3.0f;
    struct Case {
        int me, ai;
        const char* result;
    };
    // Each side scores in its first pairs and meets a boarded goal afterwards. For 3 : 2 the
    // player scores in pairs 1 to 3 and the computer in pairs 1 and 2, and the rest are blocked.
    for (const Case c : {Case{3, 2, "You Won"}, Case{2, 3, "You Lose"}, Case{0, 0, "Duel"}}) {
        SCOPED_TRACE(c.result);
        // The three matches share one session, so the restart has to clear the previous result and
        // both scores.
        widget<engine::Button>("RestartButton").click();
        EXPECT_FALSE(resultShown());
        EXPECT_EQ(text("TextCountGoalMe"), "0");
        EXPECT_EQ(text("TextCountGoalAI"), "0");
        for (int pair = 0; pair < 5; ++pair) {
            SCOPED_TRACE(pair + 1);
            ASSERT_FALSE(resultShown()) << "the pair is played";
            const auto [player, computer] =
                playPair(pair < c.me ? Goal::Empty : Goal::Boarded, pair < c.ai ? Goal::Empty : Goal::Boarded);
            ASSERT_EQ(player, pair < c.me);
            ASSERT_EQ(computer, pair < c.ai);
            // A goal on an even count is the player's, on an odd count the computer's.
            EXPECT_EQ(text("TextCountGoalMe"), std::to_string(std::min(pair + 1, c.me)));
            // The score climbs with the pairs until it reaches the planned total: with ai = 2 the
            // label reads 1, 2, 2, 2, 2 over the five pairs.
            EXPECT_EQ(text("TextCountGoalAI"), std::to_string(std::min(pair + 1, c.ai)));
        }
        ASSERT_TRUE(resultShown());
        EXPECT_EQ(text("ResultText"), c.result);
        EXPECT_EQ(match().CountGoalMe(), c.me);
        EXPECT_EQ(match().CountGoalAi(), c.ai);
        // Any new turn after the result would raise this number, so five quiet seconds show that
        // the turn cycle has stopped.
        const std::size_t turnsAtEnd = turns();
        seconds(5.0f);
        EXPECT_EQ(turns(), turnsAtEnd) << "no kick after the result until a restart";
    }
}

TEST_F(Duel, PairsKickFromOneSpotTheComputerFromBehindTheGoalWithAWallOnPairsTwoAndFour) {
    glm::vec2 firstSpot{};
    // Ten kicks make five pairs. Inside the loop count hides the fixture's count(event), which is
    // used again after it.
    for (int count = 0; count < 10; ++count) {
        SCOPED_TRACE(count);
        // Count 3, for example, is odd and so the computer's kick, and 3 / 2 + 1 puts it in pair
        // 2, one of the two pairs with a wall.
        const bool computerKicks = count % 2 == 1;
        const glm::vec2 spot{striker().BallPositionX(), striker().BallPositionZ()};
        EXPECT_NEAR(ballPosition().x, spot.x, 1e-4f) << "the ball stands on the stored spot";
        EXPECT_NEAR(ballPosition().z, spot.y, 1e-4f);
        EXPECT_EQ(text("TextCountTurn"), std::to_string(count / 2 + 1));
        EXPECT_EQ(aiKeeps(), !computerKicks);
        EXPECT_EQ(frontView(), !computerKicks);
        const bool wallPair = count / 2 == 1 || count / 2 == 3;
        EXPECT_EQ(game::Wall::share->_isWall, wallPair);
        // The list is tested for emptiness first, because element 0 may not be read before a wall
        // body exists.
        EXPECT_EQ(!game::Wall::share->_bodies.empty() && game::Wall::share->_bodies[0]->activeInHierarchy(), wallPair);
        if (computerKicks) {
            // Compared exactly, without a tolerance: the second kick of a pair must reuse the
            // stored spot and not draw or recompute one.
            EXPECT_EQ(spot, firstSpot) << "the computer kicks from exactly the player's spot";
            const float turnTime = timesOf("Shoot.EventDidPrepareNewTurn").back();
            const std::size_t kicksBefore = kicks();
            // Stops 0.1 s short of the computer's 2 s wait, so an early kick is caught before
            // verdictIsGoal plays on to the real one.
            seconds(1.9f);
            EXPECT_EQ(kicks(), kicksBefore) << "not before 2 s";
            verdictIsGoal();
            EXPECT_NEAR(timesOf("Shoot.EventShoot").back() - turnTime, 2.0f, kFrame + 1e-4f);
        } else {
            EXPECT_NE(spot, firstSpot) << "every pair draws a new spot";
            firstSpot = spot;
            swipeAt(kWide);
        }
        const float verdict = timesOf("GoalDetermine.EventFinishShoot").back();
        ASSERT_TRUE(untilNextTurn());
        // The tenth kick is followed by the result and not by a new turn, so there is no 2 s gap
        // to measure after it.
        if (count < 9) {
            EXPECT_NEAR(timesOf("Shoot.EventDidPrepareNewTurn").back() - verdict, 2.0f, kFrame + 1e-4f);
        }
    }
    EXPECT_TRUE(resultShown());
    // Two walled pairs with two kicks each make 4, so the wall is placed again for the second kick
    // of a pair and not merely left standing.
    EXPECT_EQ(count("wall"), 4u) << "placed for each kick of pairs 2 and 4";
}

// With maxTurn at 0 the restart itself must end the match, before a turn is prepared or a kick
// made.
TEST_F(Duel, NoPairsShowsADrawAtOnce) {
    match().maxTurn = 0;
    const std::size_t turnsBefore = turns();
    match().OnClick_RestartGame();
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), "Duel");
    seconds(5.0f);
    EXPECT_EQ(turns(), turnsBefore);
    EXPECT_EQ(kicks(), 0u);
}

TEST_F(Duel, ARestartDuringTheWaitForTheComputersKickDropsItAndStartsPairOne) {
    goalFor(Goal::Empty);
    ASSERT_TRUE(swipeAt(kMiddle));
    EXPECT_EQ(text("TextCountGoalMe"), "1");
    ASSERT_TRUE(untilNextTurn());
    ASSERT_FALSE(aiKeeps()) << "the computer's turn";
    const glm::vec2 spot{striker().BallPositionX(), striker().BallPositionZ()};
    // Halfway into the computer's 2 s wait, so its kick is still pending when the restart comes.
    seconds(1.0f);
    const std::size_t kicksBefore = kicks();
    widget<engine::Button>("RestartButton").click();
    EXPECT_EQ(match()._count, 0);
    EXPECT_EQ(text("TextCountGoalMe"), "0");
    EXPECT_EQ(text("TextCountTurn"), "1");
    EXPECT_TRUE(aiKeeps()) << "the player kicks";
    EXPECT_TRUE(frontView());
    EXPECT_NE(glm::vec2(striker().BallPositionX(), striker().BallPositionZ()), spot) << "a new spot";
    // The dropped kick would have been due 1 s from here. Nobody swipes in the new match, so a
    // kick in these 3 s could only be that one.
    seconds(3.0f);
    EXPECT_EQ(kicks(), kicksBefore) << "the pending kick was dropped";
}

// The match decided in the very frame of its last kick's goal: at the player's pacing the result
// panel waits for the goal's banner to have stood 1.5 s of real time; at the classic pacing it
// shows at once.
TEST_F(Duel, AGoalByTheLastKickHoldsTheResultPanelForItsBannerAtThePlayersPacing) {
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "player's pacing");
        world().service<engine::Pacing>().classic = classic;
        match().maxTurn = 1;
        match().OnClick_RestartGame();
        // The first kick is blocked so that the goal of the last kick is the only one, and its
        // banner is the one the panel waits for.
        goalFor(Goal::Boarded);
        ASSERT_FALSE(swipeAt(kMiddle));
        ASSERT_TRUE(untilNextTurn());
        goalFor(Goal::Empty);
        ASSERT_TRUE(verdictIsGoal());
        // Read in the frame where the verdict was seen, before any further step, so the 1.5 s are
        // counted from the goal itself.
        const double goalAt = world().time().realTime();
        // Called directly to decide the match in the verdict's own frame; left to itself the next
        // turn would come 2 s later, when the banner's time is already over.
        match().NextTurn();
        EXPECT_EQ(match().resultShown(), classic);
        if (!classic) {
            EXPECT_FALSE(resultShown());
            // The wait is measured in real time, not game time. The 1e-6 ends the loop on the
            // frame that reaches 1.5 s even if the sum of frame times falls a hair short.
            while (world().time().realTime() < goalAt + 1.5 - 1e-6) {
                ASSERT_FALSE(resultShown()) << world().time().realTime() - goalAt << " s after the goal";
                frames(1);
            }
        }
        ASSERT_TRUE(resultShown());
        EXPECT_EQ(text("ResultText"), "You Lose");
        EXPECT_EQ(text("ResultScore"), "0 : 1");
        goalFor(Goal::Kept);
    }
}

TEST_F(Duel, TheStrengthSliderPicksOneOfFourSteps) {
    struct Case {
        float value;
        int index;
    };
    // Steps begin at 0, 1/3, 2/3 and 1, with the bound belonging to the upper step. nextafter
    // gives the closest float below a bound, so 1/3 is tried from both sides, and the last step is
    // reached at 1 and not just before it. Values outside 0 to 1 go to the nearest end, and NaN
    // goes to step 0.
    const float third = 1.0f / 3.0f;
    const float twoThirds = 2.0f / 3.0f;
    for (const Case c :
         {Case{0.0f, 0}, Case{std::nextafter(third, 0.0f), 0}, Case{third, 1}, Case{0.5f, 1}, Case{twoThirds, 2},
          Case{std::nextafter(1.0f, 0.0f), 2}, Case{1.0f, 3}, Case{-0.5f, 0}, Case{7.0f, 3}, Case{std::nanf(""), 0}}) {
        SCOPED_TRACE(c.value);
        match().OnChange_ShootAILevel(c.value);
        EXPECT_EQ(text("TextLevelShootAI"), std::to_string(c.index));
        // Step 2, for example, must give 0.8 to both the curve and the difficulty, as long as
        // their tables hold the same numbers.
        const float level[] = {0.0f, 0.4f, 0.8f, 1.0f};
        EXPECT_EQ(match()._curveLevel, level[c.index]);
        EXPECT_EQ(match()._difficultyShootLevel, level[c.index]);
    }
    // The two tables are apart: each kick setting reads its own.
    match()._difficultyShootLevels[1] = 0.25f;
    // A value of 0.5 picks step 1 in both tables: the curve still reads 0.4 while the difficulty
    // reads the changed 0.25. Going through the widget also checks that the slider is wired to the
    // match.
    widget<engine::Slider>("ShootAILevelSlider").setValue(0.5f);
    EXPECT_EQ(match()._curveLevel, 0.4f);
    EXPECT_EQ(match()._difficultyShootLevel, 0.25f);
}

namespace {

// Either match, on its own scene.
class MatchResult : public MatchFixture, public ::testing::WithParamInterface<const char*> {
protected:
    MatchResult() : MatchFixture(GetParam()) {}
    // Looked up as PairMatch, the type common to both matches, so one test body can drive either
    // scene.
    game::PairMatch& match() { return *world().findComponent<game::PairMatch>(); }
    // Unlike swipeAt, this returns as soon as the pointer is let go and does not play to the
    // verdict, which lets a test act while the ball is in flight.
    void swipe() {
        const game::SwipePlan plan = game::SwipePlan::toward(striker(), kMiddle);
        world().input().pressPointer(plan.press);
        frames(1);
        world().input().movePointer(plan.release);
        frames(1);
        world().input().releasePointer();
    }
};

} // namespace

TEST_P(MatchResult, NothingKicksOrCountsOnceAMatchOfNoPairsHasShownItsResult) {
    // The first kicker's swipe flies as the restart ends the match: its verdict comes after the
    // result and counts for no one.
    match().maxTurn = 0;
    // An empty goal makes the late verdict a goal, the outcome that would upset the drawn result
    // if it were still counted.
    goalFor(Goal::Empty);
    swipe();
    ASSERT_EQ(kicks(), 1u);
    widget<engine::Button>("RestartButton").click();
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), "Duel");
    ASSERT_TRUE(untilVerdict());
    seconds(3.0f);
    EXPECT_EQ(text("ResultText"), "Duel");

    // The ball still on its spot after a new turn: neither a swipe nor a computer shot kicks it.
    world().service<game::TurnReset>().run(glm::vec2(0.0f, -20.0f));
    // The turn reset above puts the ball back on a spot, so the restart has to close the match to
    // kicks once more. A swipe and a direct shoot call then try the two ways of kicking.
    widget<engine::Button>("RestartButton").click();
    swipe();
    striker().shoot();
    seconds(3.0f);
    // Still the one kick made before the first restart.
    EXPECT_EQ(kicks(), 1u);
    EXPECT_EQ(text("ResultText"), "Duel");
}

INSTANTIATE_TEST_SUITE_P(BothMatches, MatchResult, ::testing::Values("duel", "duel-2p"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphen in duel-2p rules out using the scene name itself.
                             return std::string(p.param) == "duel" ? "Duel" : "TwoPlayers";
                         });

// Both matches end on their result panel: both sides' goals and the winner over a still view of
// the whole goal, above the panel; "Play again" starts a new match at 0 : 0 with pair 1, "Menu"
// loads the main menu.
TEST_P(MatchResult, ThePanelShowsTheScoresAndWinnerOverASettledViewOfTheGoalAndItsButtonsWork) {
    const bool duel = std::string(GetParam()) == "duel";
    match().maxTurn = 1;
    goalFor(Goal::Empty);
    ASSERT_TRUE(swipeAt(kMiddle));
    ASSERT_TRUE(untilNextTurn());
    // A goal for the first side and a blocked kick for the second give 1 : 0, which also shows
    // that the panel does not swap the sides.
    goalFor(Goal::Boarded);
    // The computer kicks by itself; the second player swipes.
    ASSERT_FALSE(duel ? verdictIsGoal() : swipeAt(kMiddle));
    ASSERT_TRUE(untilNextTurn());
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultText"), duel ? "You Won" : "Player 1 wins");
    EXPECT_EQ(text("ResultScore"), "1 : 0");
    EXPECT_EQ(text("ResultSideLeft"), duel ? "You" : "Player 1");
    EXPECT_EQ(text("ResultSideRight"), duel ? "CPU" : "Player 2");

    // The main view, wherever the last kick left the cameras, stands still on the goal.
    const game::CameraManager& cameras = *game::CameraManager::share;
    EXPECT_TRUE(game::SwitchCamera::share->IsFront());
    EXPECT_FALSE(cameras.isCameraMoving());
    engine::SceneObject& view = *cameras._cameraMain;
    const glm::vec3 at = view.position();
    const glm::quat facing = view.rotation();
    // The view is compared exactly after 120 frames, so even a slow drift or the tail of a camera
    // move fails.
    frames(120);
    EXPECT_EQ(view.position(), at);
    EXPECT_EQ(view.rotation(), facing);
    // The last ball rests on its spot behind the panel rather than flying on out of the ground.
    const glm::vec3 ball = striker().ballObject()->position();
    EXPECT_NEAR(ball.x, striker().BallPositionX(), 1e-3f);
    EXPECT_NEAR(ball.z, striker().BallPositionZ(), 1e-3f);
    EXPECT_LT(glm::length(striker().ballBody()->velocity()), 0.05f);
    const engine::Camera& camera = *cameras._cameraMainComponent;
    const engine::ScreenRect panel = widget<engine::FillImage>("ResultBackdrop").screenRect();
    using G = scenes::GoalGeometry;
    // The two feet of the posts and the two ends of the bar: if these four points are in view
    // above the panel, so is the whole goal mouth.
    for (const glm::vec3 corner :
         {glm::vec3(-G::kHalfWidth, 0.0f, 0.0f), glm::vec3(G::kHalfWidth, 0.0f, 0.0f),
          glm::vec3(-G::kHalfWidth, G::kBarHeight, 0.0f), glm::vec3(G::kHalfWidth, G::kBarHeight, 0.0f)}) {
        const glm::vec3 pixel = camera.worldToScreenPoint(corner);
        // A point behind the camera can still project to a pixel inside the screen, so its depth
        // is checked before its place.
        EXPECT_GT(pixel.z, 0.0f);
        EXPECT_GT(pixel.x, 0.0f) << corner.x << " " << corner.y;
        EXPECT_LT(pixel.x, static_cast<float>(world().screen().width())) << corner.x << " " << corner.y;
        // Pixel y grows upwards here, so the top edge of the panel is its max.
        EXPECT_GT(pixel.y, panel.max().y) << "above the panel: " << corner.x << " " << corner.y;
        EXPECT_LT(pixel.y, static_cast<float>(world().screen().height())) << corner.x << " " << corner.y;
    }

    widget<engine::Button>("PlayAgainButton").click();
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(match()._count, 0);
    EXPECT_EQ(text("TextCountTurn"), "1");
    EXPECT_EQ(text(duel ? "TextCountGoalMe" : "TextGoalsPlayer1"), "0");
    EXPECT_EQ(text(duel ? "TextCountGoalAI" : "TextGoalsPlayer2"), "0");
    // Cleared labels alone would not show that kicking is open again, so the new match has to
    // accept a swipe and score it.
    goalFor(Goal::Empty);
    EXPECT_TRUE(swipeAt(kMiddle)) << "the new match is kicked";

    match().maxTurn = 0;
    widget<engine::Button>("RestartButton").click();
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("ResultScore"), "0 : 0");
    // The menu may load some frames after the click, so the scene lines are counted first and the
    // loop waits up to 600 frames for one more.
    const std::size_t loads = count("scene");
    widget<engine::Button>("ResultMenuButton").click();
    for (int i = 0; i < 600 && count("scene") == loads; ++i)
        frames(1);
    ASSERT_EQ(count("scene"), loads + 1);
    EXPECT_EQ(lines("scene").back()["index"], scenes::SceneOrder::kMainMenu);
}
