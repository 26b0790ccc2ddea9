/*
 * Follows play from one turn to the next: the kick, its verdict, the wait after it and the reset
 * that puts everything back in place. Tests kick with striker().shoot() and reach the next turn
 * through Reset(), a new-turn button or the automatic reset 1.5 s after a verdict. Reset(true)
 * draws a new spot and Reset(false) repeats the last one. Most checks compare event counts in the
 * trace with a count taken just before the step, so that earlier turns do not matter.
 */
#include "FlowFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/AutoResetAfterShootFinish.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/kick/KickModel.hpp"
#include "game/moments/CameraManagerMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/moments/WallMoments.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/wall/Wall.hpp"

#include <optional>

namespace {

using Turn = FlowFixture;

// What the scene looks like at one moment of a reset.
struct Snapshot {
    // The event that took the snapshot. The positions are copies, so they keep what held at that
    // moment while the reset goes on.
    std::string moment;
    glm::vec3 keeper;
    bool judging;
    bool wallUp;
    glm::vec3 camera;
};

} // namespace

TEST_F(Turn, AResetRunsBallKeeperJudgingWallAndCameraInThisOrder) {
    turn().IsWallKick(true);
    striker().shoot(); // arms goal judging
    frames(30);
    // Judging has to be on before the reset, or finding it off at the wall would prove nothing.
    ASSERT_TRUE(game::GoalDetermine::share->_goalCheck);

    std::vector<Snapshot> seen;
    engine::SceneObject& keeper = game::GoalKeeper::share->sceneObject();
    engine::SceneObject& camera = *game::CameraManager::share->_cameraMain;
    game::Wall& wall = *game::Wall::share;
    // The wall counts as up when its first player stands 11 in front of the ball: for a ball at z
    // = -20 that is z = -9. The empty check comes first because there may be no player to look at
    // yet.
    const auto snap = [&](std::string moment) {
        seen.push_back(
            {std::move(moment), keeper.position(), game::GoalDetermine::share->_goalCheck,
             !wall._bodies.empty() && std::abs(wall._bodies[0]->position().z - ballPosition().z - 11.0f) < 1e-4f,
             camera.position()});
    };
    const auto newTurn = game::moments::Shoot::EventDidPrepareNewTurn.subscribe([&] { snap("new turn"); });
    const auto placed = game::moments::Wall::EventSetWall.subscribe([&](const auto&) { snap("wall"); });
    const auto cameraReset = game::moments::CameraManager::EventReset.subscribe([&] { snap("camera"); });
    const glm::vec3 keeperBefore = keeper.position();
    const glm::vec3 cameraBefore = camera.position();
    // All three events fire inside this call, with no frame between them, so any change from the
    // positions read just above is the reset's own work.
    turn().Reset(true);
    // The handlers hold references to this test's locals and the events outlive it, so they have
    // to go before the test ends.
    game::moments::Shoot::EventDidPrepareNewTurn.unsubscribe(newTurn);
    game::moments::Wall::EventSetWall.unsubscribe(placed);
    game::moments::CameraManager::EventReset.unsubscribe(cameraReset);

    // Stops here if an event is missing or doubled, since the checks below index the snapshots.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].moment, "new turn") << "the ball first";
    EXPECT_EQ(seen[0].keeper, keeperBefore) << "the keeper is not yet reset";
    EXPECT_TRUE(seen[0].judging) << "nor goal judging";
    EXPECT_EQ(seen[1].moment, "wall");
    EXPECT_NE(seen[1].keeper, keeperBefore) << "the keeper is back on its spot for the new ball";
    EXPECT_FALSE(seen[1].judging) << "judging is reset before the wall";
    EXPECT_TRUE(seen[1].wallUp) << "the wall stands for the new spot";
    EXPECT_EQ(seen[1].camera, cameraBefore) << "the camera comes last";
    EXPECT_EQ(seen[2].moment, "camera");
    EXPECT_NE(seen[2].camera, cameraBefore);
}

TEST_F(Turn, TheSameSpotButtonRepeatsTheSpotExactlyAndTheRandomOneDrawsANewOne) {
    // Starts from a drawn spot, which the striker remembers apart from the ball's own position.
    turn().Reset(true);
    const glm::vec3 spot = ballPosition();
    const float x = striker().BallPositionX();
    const float z = striker().BallPositionZ();
    striker().shoot();
    frames(40);
    ASSERT_NE(ballPosition(), spot) << "the ball has flown";

    const std::size_t turns = count("Shoot.EventDidPrepareNewTurn");
    widget<engine::Button>("NewTurnSameButton").click();
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 1);
    // Compared exactly and not within a tolerance, so that repeating a spot many times cannot make
    // it drift.
    EXPECT_EQ(ballPosition(), spot);
    EXPECT_EQ(striker().BallPositionX(), x);
    EXPECT_EQ(striker().BallPositionZ(), z);

    widget<engine::Button>("NewTurnRandomButton").click();
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 2);
    EXPECT_NE(ballPosition(), spot);
    EXPECT_NE(striker().BallPositionX(), x);
    EXPECT_NEAR(ballPosition().x, striker().BallPositionX(), 1e-4f) << "the new spot is the one remembered";
    EXPECT_NEAR(ballPosition().z, striker().BallPositionZ(), 1e-4f);
}

TEST_F(Turn, TheNextTurnFollowsAVerdictAfterResetAfterSeconds) {
    striker().shoot();
    ASSERT_TRUE(untilVerdict());
    const float verdict = now();
    const std::size_t turns = count("Shoot.EventDidPrepareNewTurn");
    // 1.4 s falls just short of the 1.5 s wait, and the 0.2 s after it carries the clock just
    // past.
    seconds(1.4f);
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns) << "not before 1.5 s";
    seconds(0.2f);
    ASSERT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 1);
    // The reset can come only on a frame, so it may be up to one frame later than 1.5 s.
    EXPECT_NEAR(timesOf("Shoot.EventDidPrepareNewTurn").back() - verdict, 1.5f, kFrame + 1e-4f);
    EXPECT_NE(striker().BallPositionZ(), 0.0f);
    // Twice the wait again, with no kick and so no verdict: a reset that repeated itself would
    // show up here.
    seconds(3.0f);
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 1) << "one new turn per verdict; the player kicks next";
}

// What the ads wait for: a kick is in play from its launch, past its verdict, to the next turn,
// unless play was stopped before it (a level's end).
TEST_F(Turn, AKickIsInPlayFromItsLaunchToTheNextTurnUnlessPlayStops) {
    EXPECT_FALSE(turn().kickInPlay()) << "nothing kicked yet";
    striker().shoot();
    EXPECT_TRUE(turn().kickInPlay()) << "the computer's kick counts as the player's would";
    ASSERT_TRUE(untilVerdict());
    EXPECT_TRUE(turn().kickInPlay()) << "the ball is still loose after its verdict";
    // Just past the 1.5 s wait, so the automatic reset has run.
    seconds(1.6f);
    EXPECT_FALSE(turn().kickInPlay()) << "the next turn";

    striker().shoot();
    turn().stopPlay();
    EXPECT_FALSE(turn().kickInPlay());
    // A kick made after the stop does not put play back on; only a new turn lifts the stop.
    striker().shoot();
    EXPECT_FALSE(turn().kickInPlay()) << "stopped until the next turn";
    widget<engine::Button>("NewTurnSameButton").click();
    striker().shoot();
    EXPECT_TRUE(turn().kickInPlay()) << "a new turn plays again";
}

TEST_F(Turn, ANewTurnButtonCancelsThePendingAutomaticReset) {
    striker().shoot();
    ASSERT_TRUE(untilVerdict());
    const std::size_t turns = count("Shoot.EventDidPrepareNewTurn");
    // Leaves 0.5 s of the wait to run when the button is pressed. The 2 s that follow go well past
    // the moment the old reset was due.
    seconds(1.0f);
    widget<engine::Button>("NewTurnRandomButton").click();
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 1);
    seconds(2.0f);
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns + 1) << "no second reset 0.5 s later";
}

TEST_F(Turn, TheNextTurnReadsRandomNewPosWhenItComes) {
    auto& next = *world().findComponent<game::AutoResetAfterShootFinish>();
    EXPECT_TRUE(next.RandomNewPos()) << "true from the start";
    const glm::vec3 spot = ballPosition();
    striker().shoot();
    ASSERT_TRUE(untilVerdict());
    // Changed when the wait has already begun, so the same spot comes back only if the setting is
    // read at the end of the wait.
    next.RandomNewPos(false);
    seconds(1.6f);
    // The ball has settled on the grass since; its spot is where it was.
    EXPECT_EQ(ballPosition().x, spot.x) << "back on the same spot";
    EXPECT_EQ(ballPosition().z, spot.z);
}

TEST_F(Turn, WithTheFreeKickSwitchOnEveryResetPlacesTheWallForTheNewSpot) {
    auto& wall = *game::Wall::share;
    widget<engine::Toggle>("WallKickToggle").setIsOn(true);
    EXPECT_TRUE(turn().IsWallKick());
    ASSERT_FALSE(wall._bodies.empty()) << "switched on, it stands at once";
    for (int i = 0; i < 6; ++i) {
        const std::size_t walls = count("wall");
        // Even rounds draw a new spot and odd ones repeat the last, and both have to place the
        // wall.
        turn().Reset(i % 2 == 0);
        ASSERT_EQ(count("wall"), walls + 1) << i;
        const glm::vec3 ball = ballPosition();
        // The number of players depends on the angle from the ball to the goal, so it is worked
        // out anew for each spot.
        const float angle = game::KickModel::aimYawDegrees(ball.x, ball.z);
        EXPECT_EQ(static_cast<int>(wall._bodies.size()), game::Wall::playersForAngle(angle)) << i;
        for (const auto& player : wall._bodies) {
            EXPECT_NEAR(player->position().z, ball.z + 11.0f, 1e-4f) << i;
            EXPECT_TRUE(player->activeInHierarchy());
        }
        frames(1);
    }
    widget<engine::Toggle>("WallKickToggle").setIsOn(false);
    // Puts the wall up behind the turn's back, while the turn's own setting is already off. The
    // reset has to follow that setting and stand the players down.
    wall.IsWall(true); // the wall's own switch lasts only until the next turn
    turn().Reset(true);
    for (const auto& player : wall._bodies)
        EXPECT_FALSE(player->activeInHierarchy()) << "switched off, no wall at the next turn";
    EXPECT_FALSE(wall._isWall);
}

TEST_F(Turn, WithoutAWallTheResetStillRunsToTheCamera) {
    turn()._isWallKick = true;
    game::Wall::share->sceneObject().destroy();
    // The frame lets the destruction take effect, after which the shared wall is empty.
    frames(1);
    ASSERT_FALSE(game::Wall::share);
    const std::size_t cameras = count("CameraManager.EventReset");
    turn().Reset(true);
    // The camera comes after the wall in a reset, so its event shows that the missing wall did not
    // cut the reset short.
    EXPECT_EQ(count("CameraManager.EventReset"), cameras + 1);
}
