/*
 * Plays the swipe coach, a label and a ghost finger that show how to kick, through pointer input
 * and checks when it appears. The fixture's helpers build on one press, move and release, with a
 * frame after each so that the game meets them one at a time. The number stored under kScoredKey
 * decides which coach a test meets: without it the coach shows at a waiting ball, and with 1 it
 * waits for three rejected swipes in a row. The last test runs two sessions over one data folder
 * to show that the stored goal outlasts a session.
 */
#include "FlowFixture.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SwipeHint.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>

namespace {

class SwipeHints : public FlowFixture {
protected:
    // findWidget gives null for a label that is not shown, so a found label means a visible one.
    bool hintShown() { return engine::findWidget<engine::TextLabel>(world(), "SwipeHintLabel") != nullptr; }
    // Looked up on each call, so it still finds the right coach after scoredBefore() has loaded a
    // fresh scene.
    game::SwipeHint& hint() { return *world().findComponent<game::SwipeHint>(); }
    // The coach as a player who has scored once sees it, in a fresh scene.
    void scoredBefore() {
        // Stored before the load, so that the new scene's coach starts out with the goal already
        // scored.
        world().service<engine::StoreService>().store().setInt(game::SwipeHint::kScoredKey, 1);
        ASSERT_TRUE(world().service<engine::SceneManager>().load("swipe"));
        frames(2);
    }
    // The ball's place in the same screen pixels the pointer calls take; the depth is dropped.
    glm::vec2 ballOnScreen() {
        const game::Shoot& shoot = *game::Shoot::share;
        return glm::vec2(shoot.mainCamera()->worldToScreenPoint(shoot.ballObject()->position()));
    }
    void swipe(glm::vec2 from, glm::vec2 to) {
        world().input().pressPointer(from);
        frames(1);
        world().input().movePointer(to);
        frames(1);
        world().input().releasePointer();
        frames(1);
    }
    // The plan is worked out from where the ball lies now, so call this only once the new turn has
    // placed the ball.
    void kick(glm::vec2 at = {1.0f, 1.0f}) {
        const game::SwipePlan plan = game::SwipePlan::toward(*game::Shoot::share, at);
        swipe(plan.press, plan.release);
    }
    // A fixed spot straight in front of the goal, so that the kicks after it do not depend on a
    // random draw.
    void newTurn() {
        world().service<game::TurnReset>().run(glm::vec2(0.0f, -20.0f));
        frames(1);
    }
    // The three ways a swipe from the ball kicks nothing.
    void rejectedSwipe(int kind) {
        const glm::vec2 ball = ballOnScreen();
        // Screen y grows upward, so -200 is a swipe down. The index wraps: kinds 0, 1 and 2 give
        // the three moves, and 3 would be the short one again.
        const glm::vec2 moves[] = {{0.0f, 30.0f}, {200.0f, 0.0f}, {20.0f, -200.0f}}; // short, sideways, down
        swipe(ball, ball + moves[kind % 3]);
    }
};

} // namespace

TEST_F(SwipeHints, UntilTheFirstGoalTheCoachShowsWhileTheBallWaitsAndHidesWhileTheFingerIsDown) {
    world().find("GoalKeeper")->setActive(false); // these kicks are not saved
    frames(1);                                    // the swipe is the kicker's from the end of the first frame
    ASSERT_TRUE(hintShown());
    EXPECT_TRUE(hint().fingerShown()) << "the ghost finger presses on the ball";
    EXPECT_EQ(widget<engine::TextLabel>("SwipeHintLabel").text(), "Swipe up from the ball");

    world().input().pressPointer(ballOnScreen());
    frames(1);
    EXPECT_FALSE(hintShown()) << "the finger is down";
    EXPECT_FALSE(hint().fingerShown());
    world().input().releasePointer();
    frames(1);
    EXPECT_TRUE(hintShown()) << "a tap kicks nothing and the coach is back";

    // With the keeper stood down only the aim decides the verdict: x = 9 misses and the later x =
    // 0.5 goes in.
    kick({9.0f, 1.0f}); // wide: no goal
    EXPECT_FALSE(hintShown()) << "in flight";
    ASSERT_TRUE(untilVerdict());
    EXPECT_FALSE(hintShown()) << "at the verdict";
    newTurn();
    frames(1);
    EXPECT_TRUE(hintShown()) << "a miss teaches on";

    kick({0.5f, 1.0f});
    ASSERT_TRUE(untilVerdict());
    // The miss left a verdict line too, so the newest one is read.
    ASSERT_TRUE(lines("GoalDetermine.EventFinishShoot").back()["isGoal"].get<bool>());
    EXPECT_EQ(world().service<engine::StoreService>().store().getInt(game::SwipeHint::kScoredKey), 1);
    newTurn();
    frames(1);
    EXPECT_FALSE(hintShown()) << "the first goal ends it";
    EXPECT_FALSE(hint().fingerShown());
}

TEST_F(SwipeHints, TheGhostFingerSwipesUpFromTheBallThenCurlsAndLoops) {
    const auto pixelOf = [&](glm::vec3 at) {
        return glm::vec2(game::Shoot::share->mainCamera()->worldToScreenPoint(at));
    };
    using H = game::SwipeHint;
    std::vector<glm::vec2> path; // the finger's pixel less the ball's, frame by frame
    // Two loops' worth of frames, so that the path holds a whole swipe and curl and also the start
    // of the next round.
    for (int frame = 0; frame < static_cast<int>(H::kLoopTime / kFrame) * 2; ++frame) {
        frames(1);
        // Frames with the finger hidden add nothing. With the ball's pixel taken off, (0, 0) means
        // on the ball.
        if (hint().fingerShown()) path.push_back(pixelOf(hint()._finger->position()) - ballOnScreen());
    }
    ASSERT_FALSE(path.empty());
    EXPECT_LT(glm::length(path.front()), 1.0f) << "it presses on the ball";
    const float highest =
        std::max_element(path.begin(), path.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; })->y;
    EXPECT_GT(highest, 100.0f) << "a swipe up, longer than the shortest that kicks";
    // The swipe's end: the first frame that high.
    const auto top = std::find_if(path.begin(), path.end(), [&](glm::vec2 p) { return p.y > highest - 1.0f; });
    const auto right = std::max_element(path.begin(), path.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    // The sideways travel counts from the top of the swipe, so a swipe that merely leans to the
    // right does not pass for a curl.
    EXPECT_GT(right->x - top->x, 80.0f) << "then the curl across";
    EXPECT_GT(right->y, 100.0f) << "the curl runs high, after the swipe";
    // One press keeps the finger on the ball for about kPressTime / kFrame frames. More than that,
    // with two to spare for rounding, needs a second press, and so a second loop.
    const auto onBall = std::count_if(path.begin(), path.end(), [](glm::vec2 p) { return glm::length(p) < 1.0f; });
    EXPECT_GT(onBall, static_cast<long>(H::kPressTime / kFrame) + 2) << "the loop comes round to the ball again";
}

TEST_F(SwipeHints, AfterTheFirstGoalItComesBackOnlyAfterThreeRejectedSwipesInARow) {
    scoredBefore();
    EXPECT_FALSE(hintShown());
    rejectedSwipe(0);
    rejectedSwipe(1);
    EXPECT_FALSE(hintShown()) << "not after two";
    rejectedSwipe(2);
    EXPECT_EQ(count("Shoot.EventSwipeRejected"), 3u) << "too short, sideways and downward are each rejected";
    EXPECT_TRUE(hintShown()) << "after three";
    EXPECT_TRUE(hint().fingerShown());
    rejectedSwipe(0);
    EXPECT_TRUE(hintShown()) << "it stays until a kick";
    kick();
    EXPECT_FALSE(hintShown());
    // The ball waits again here, so a hidden coach now means the count was cleared and not just
    // that a kick is in flight.
    newTurn();
    EXPECT_FALSE(hintShown()) << "the kick started the count again";
}

// Four swipes are rejected in all, but the kick splits them two and two, so the run never reaches
// three.
TEST_F(SwipeHints, AKickBetweenRejectedSwipesStartsTheCountAgain) {
    scoredBefore();
    rejectedSwipe(0);
    rejectedSwipe(1);
    kick();
    newTurn();
    rejectedSwipe(2);
    rejectedSwipe(0);
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(hint().rejectedInARow(), 2);
}

// The ball is still flying when the second swipe starts. Those 5 pixels sideways would be too
// short to kick a waiting ball, yet no rejection is counted.
TEST_F(SwipeHints, APressDuringTheFlightBendsAndIsNoRejectedSwipe) {
    kick();
    const glm::vec2 at{320.0f, 400.0f};
    swipe(at, at + glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(count("Shoot.EventSwipeRejected"), 0u);
}

TEST(SwipeCoach, AGoalIsKeptAcrossARestart) {
    testsupport::TempDir dir;
    // Opens the swipe scene on the shared folder, which has to be set before prepare() builds the
    // scene. EXPECT is used because a gtest ASSERT cannot return from a lambda that gives back a
    // value.
    const auto open = [&] {
        headless::Scenario scenario;
        scenario.scene = "swipe";
        scenario.frames = 1 << 30;
        auto session = std::make_unique<headless::ScenarioSession>(scenario);
        session->useDataFolder(dir.path());
        EXPECT_FALSE(session->prepare().has_value());
        session->step();
        session->step();
        return session;
    };
    {
        // The inner block ends the first session before the second one opens, so the goal can
        // reach it only through the data folder.
        auto session = open();
        EXPECT_TRUE(session->world().findComponent<game::SwipeHint>()->isShown()) << "a new player";
        session->world().find("GoalKeeper")->setActive(false);
        const game::SwipePlan plan = game::SwipePlan::toward(*game::Shoot::share, {0.5f, 1.0f});
        session->world().input().pressPointer(plan.press);
        session->step();
        session->world().input().movePointer(plan.release);
        session->step();
        session->world().input().releasePointer();
        // Stops at the first verdict, or after 300 frames so that a lost kick fails the test
        // instead of hanging it.
        for (int i = 0; i < 300 && session->trace().linesOf("GoalDetermine.EventFinishShoot").empty(); ++i)
            session->step();
        ASSERT_EQ(session->trace().linesOf("GoalDetermine.EventFinishShoot").size(), 1u);
    }
    auto session = open();
    EXPECT_FALSE(session->world().findComponent<game::SwipeHint>()->isShown()) << "scored before the restart";
}
