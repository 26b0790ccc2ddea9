/*
 * Plays the computer-kicks and player-keeps scenes frame by frame and checks who kicks, when the
 * kick comes and who moves the keeper. The tests act through turn resets, the AutoShoot switch and
 * pointer input, step the session, then read the trace by event name or look at the live keeper.
 * The computer's kick is expected 1.5 s after a new turn in both scenes, but a second turn
 * replaces the waiting kick in one and adds to it in the other. The opening turn has scheduled a
 * kick before a test body starts, so the walking tests clear it first.
 */
#include "FlowFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/DemoGoalKeeper.hpp"
#include "game/flow/DemoShootAI.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/RunAfter.hpp"

#include <algorithm>

namespace {

class ComputerKicks : public FlowFixture {
protected:
    ComputerKicks() : FlowFixture("computer-kicks") {}
};

class PlayerKeeps : public FlowFixture {
protected:
    PlayerKeeps() : FlowFixture("player-keeps") {}

    glm::vec3 keeperPosition() { return game::GoalKeeper::share->sceneObject().position(); }
    // No computer kick, not even the one the first turn scheduled: the keeper dives for those.
    void withoutKicks() {
        auto& controller = *world().findComponent<game::DemoGoalKeeper>();
        controller.AutoShoot(false);
        // Pending kicks are queued under the controller's scene object, so they are cleared by
        // that object and not through the switch above.
        game::RunAfter::removeTasks(controller.sceneObject());
    }
    // A press, a move `dx` pixels sideways, held for `held` frames, then let go.
    void dragSideways(float dx, int held) {
        const glm::vec2 at{320.0f, 500.0f};
        world().input().pressPointer(at);
        // The press gets a frame of its own before the move, so that dx is a drag away from an
        // established press point.
        frames(1);
        world().input().movePointer(at + glm::vec2(dx, 0.0f));
        frames(held);
        world().input().releasePointer();
        frames(1);
    }
};

// Whether each expected time has a kick in the frame it falls due (within one frame after).
void expectKicksAt(const std::vector<float>& kicks, const std::vector<float>& due) {
    // A fatal assertion leaves this helper but not the calling test. That is enough to keep the
    // loop from indexing past the end of a shorter kicks list.
    ASSERT_EQ(kicks.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) {
        // The window is one-sided: a kick due at 2.5 s may come at 2.5 s or up to one frame later,
        // but not a frame early. The 1e-4 only absorbs float rounding.
        EXPECT_GE(kicks[i], due[i] - 1e-4f) << i;
        EXPECT_LE(kicks[i], due[i] + FlowFixture::kFrame + 1e-4f) << i;
    }
}

} // namespace

TEST_F(ComputerKicks, AfterTheFirstFrameTheAIKeepsTheComputerKicksAndTheViewIsTheKickers) {
    EXPECT_TRUE(game::GoalKeeperHorizontalFly::share->IsAIControl());
    EXPECT_FALSE(striker().willBeShootByUser);
    EXPECT_FALSE(widget<engine::Toggle>("ShootAIByUserToggle").isOn()) << "the panel shows it";
    EXPECT_TRUE(game::SwitchCamera::share->IsFront());
    EXPECT_EQ(game::GoalKeeperLevel::share->level(), 1);
}

// With the first reset at t, its kick would fall due at t + 1.5, but the second reset at t + 1
// replaces it and the single kick comes at t + 2.5. The kick of the scene's opening turn has to be
// gone as well, or the list would hold more than one time.
TEST_F(ComputerKicks, TwoNewTurnsASecondApartGiveOneKickAfterTheSecond) {
    turn().Reset(true);
    seconds(1.0f);
    const float second = now();
    turn().Reset(true);
    seconds(2.0f);
    expectKicksAt(timesOf("Shoot.EventShoot"), {second + 1.5f});
}

TEST_F(PlayerKeeps, TwoNewTurnsASecondApartGiveAKickAfterEach) {
    // The opening turn ran before the test body, so its time has to come from the trace; the two
    // resets below are timed with now() as they are made.
    const float start = timesOf("Shoot.EventDidPrepareNewTurn").front();
    const float first = now();
    turn().Reset(true);
    seconds(1.0f);
    const float second = now();
    turn().Reset(true);
    seconds(2.0f);
    // The scene's own first new turn still has its kick too: nothing is ever dropped.
    expectKicksAt(timesOf("Shoot.EventShoot"), {start + 1.5f, first + 1.5f, second + 1.5f});
}

TEST_F(ComputerKicks, AutoShootOffStopsTheComputerKicks) {
    auto& controller = *world().findComponent<game::DemoShootAI>();
    controller.AutoShoot(false);
    turn().Reset(true);
    // Twice the 1.5 s delay, so a kick left over from the opening turn would show up here as well
    // as one from this reset.
    seconds(3.0f);
    EXPECT_EQ(count("Shoot.EventShoot"), 0u);
    controller.AutoShoot(true);
    turn().Reset(true);
    // Just past the 1.5 s delay: long enough for the kick of this one turn.
    seconds(1.6f);
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
}

TEST_F(ComputerKicks, ASwipeDoesNotKick) {
    // Swiping at 0.5 s stays well ahead of the computer's own kick at 1.5 s, so a kick counted at
    // the end could only come from the swipe.
    seconds(0.5f);
    const game::SwipePlan swipe = game::SwipePlan::toward(striker(), {0.0f, 1.0f});
    world().input().pressPointer(swipe.press);
    frames(1);
    world().input().movePointer(swipe.release);
    frames(1);
    world().input().releasePointer();
    frames(1);
    EXPECT_EQ(count("Shoot.EventShoot"), 0u);
}

TEST_F(PlayerKeeps, AfterTheFirstFrameThePlayerKeepsSeenFromBehindTheGoal) {
    EXPECT_FALSE(game::GoalKeeperHorizontalFly::share->IsAIControl());
    EXPECT_EQ(game::GoalKeeperLevel::share->level(), 13) << "the player's level";
    EXPECT_FALSE(game::SwitchCamera::share->IsFront());
    EXPECT_TRUE(widget<engine::Toggle>("GKBeGoalKeeperToggle").isOn()) << "the panel shows it";
    widget<engine::Button>("GKMoveLeftButton");
    widget<engine::Button>("GKMoveRightButton");
    // findWidget returns a pointer that can be compared with null, which suits a button that is
    // expected to be absent.
    EXPECT_EQ(engine::findWidget<engine::Button>(world(), "GKShootButton"), nullptr);
}

TEST_F(PlayerKeeps, DraggingSidewaysWalksTheKeeperTowardThatSideOfTheScreen) {
    withoutKicks();
    // Seen from behind the goal, the screen's right is the world's -x.
    float x = keeperPosition().x;
    // Each drag is measured from the keeper's position just before it, since the keeper is not put
    // back in the middle between drags.
    dragSideways(100.0f, 30);
    EXPECT_LT(keeperPosition().x, x - 0.3f) << "dragged right";
    x = keeperPosition().x;
    dragSideways(-100.0f, 30);
    EXPECT_GT(keeperPosition().x, x + 0.3f) << "dragged left";
    x = keeperPosition().x;
    dragSideways(10.0f, 30);
    EXPECT_NEAR(keeperPosition().x, x, 0.05f) << "within the dead zone the keeper stands";
    x = keeperPosition().x;
    frames(30);
    EXPECT_NEAR(keeperPosition().x, x, 0.05f) << "let go, it stops";
    EXPECT_EQ(count("Shoot.EventShoot"), 0u) << "and no drag kicks";
}

TEST_F(PlayerKeeps, AHeldDragKeepsWalkingUntilDraggedBackPastThePressPoint) {
    withoutKicks();
    const glm::vec2 at{320.0f, 500.0f};
    world().input().pressPointer(at);
    frames(1);
    world().input().movePointer(at + glm::vec2(100.0f, 0.0f));
    frames(20);
    world().input().movePointer(at + glm::vec2(5.0f, 0.0f));
    // Taken after the pointer is back at 5 pixels but before a frame is played, so the 20 frames
    // measured all pass inside the dead zone. A fresh drag that never leaves the zone starts no
    // walk; this one has a direction already and keeps it.
    const float x = keeperPosition().x;
    frames(20);
    EXPECT_LT(keeperPosition().x, x - 0.2f) << "back in the dead zone it walks on the same way";
    world().input().movePointer(at - glm::vec2(100.0f, 0.0f));
    // Despite its name, y holds the keeper's world x, the start for measuring the turn back.
    const float y = keeperPosition().x;
    frames(20);
    EXPECT_GT(keeperPosition().x, y) << "across it, it turns";
    world().input().releasePointer();
    frames(1);
}

TEST_F(ComputerKicks, ADragDoesNotWalkTheAIKeeper) {
    turn().Reset(false);
    const float x = game::GoalKeeper::share->sceneObject().position().x;
    const glm::vec2 at{320.0f, 500.0f};
    world().input().pressPointer(at);
    frames(1);
    world().input().movePointer(at + glm::vec2(150.0f, 0.0f));
    frames(30);
    world().input().releasePointer();
    EXPECT_FLOAT_EQ(game::GoalKeeper::share->sceneObject().position().x, x);
}

TEST_F(ComputerKicks, TwentyTurnsRunOnTheirOwn) {
    // The baseline is the number of log lines written by the scene's start. The recount below
    // covers the whole trace without the recorders' lines, so one stray line during the twenty
    // turns breaks the equality.
    const auto startLogs = std::count_if(session->trace().lines().begin(), session->trace().lines().end(),
                                         [](const auto& line) { return line["event"] == "log"; });
    for (int turn = 0; turn < 20; ++turn)
        ASSERT_TRUE(untilVerdict()) << "turn " << turn;
    EXPECT_EQ(count("GoalDetermine.EventFinishShoot"), 20u);
    EXPECT_EQ(count("Shoot.EventShoot"), 20u);
    long logged = 0;
    // The replay's recorders log every launch and every new turn after the first.
    long starts = 0;
    long ends = 0;
    for (const auto& line : session->trace().lines())
        if (line["event"] == "log") {
            const std::string text = line["text"];
            // starts_with gives a bool, which adds 0 or 1 to the counter.
            starts += text.starts_with("Start Record time : ");
            ends += text.starts_with("End Record time : ");
            if (text.starts_with("Start Record time : ") || text.starts_with("End Record time : ")) continue;
            ++logged;
            EXPECT_EQ(line["level"], "info") << line.dump();
        }
    EXPECT_EQ(logged, startLogs) << "nothing else logged after the start";
    EXPECT_EQ(starts, 20);
    // The loop stops at the twentieth verdict, before the next turn is prepared. Twenty turns have
    // begun by then, and the first of them ends no recording, which leaves 19.
    EXPECT_EQ(ends, 19);
}

TEST_F(PlayerKeeps, TurnAfterTurnRunsOnItsOwn) {
    for (int turn = 0; turn < 6; ++turn)
        ASSERT_TRUE(untilVerdict()) << "turn " << turn;
    EXPECT_EQ(count("Shoot.EventShoot"), 6u);
    EXPECT_FALSE(game::GoalKeeperHorizontalFly::share->IsAIControl()) << "the player keeps throughout";
    EXPECT_EQ(game::GoalKeeperLevel::share->level(), 13) << "the player's level";
}
