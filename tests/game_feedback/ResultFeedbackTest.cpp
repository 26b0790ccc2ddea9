#include "game/feedback/ResultFeedback.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kVerdict = "GoalDetermine.EventFinishShoot";
constexpr const char* kNewTurn = "Shoot.EventDidPrepareNewTurn";

// A real play scene run through the scenario machinery, its first frame played.
class Feedback : public ::testing::Test {
protected:
    void open(const std::string& scene, bool ownTurns, bool classic = false) {
        session = testsupport::openScene(scene, {640, 960}, classic);
        frames(1);
        // Tests that place every ball themselves go without the turn cycle's own next turn.
        if (ownTurns) world().find("AutoResetAfterShootFinish")->destroy();
    }

    engine::World& world() { return session->world(); }
    game::ResultFeedback& feedback() { return *world().find("ResultFeedback")->getComponent<game::ResultFeedback>(); }
    engine::TextLabel* label(const char* name) { return engine::findWidget<engine::TextLabel>(world(), name); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    std::size_t count(const char* event) { return session->trace().linesOf(event).size(); }
    // The texts a label took, in order, from the trace.
    std::vector<std::string> texts(const char* object) {
        std::vector<std::string> out;
        for (const auto& line : session->trace().linesOf("text"))
            if (line["object"] == object) out.push_back(line["value"].get<std::string>());
        return out;
    }
    float lastTime(const char* event) { return session->trace().linesOf(event).back()["time"].get<float>(); }

    // A new turn on a spot, against a keeper of this level, with the clock at its normal pace:
    // every fourth kick would otherwise slow it.
    void newTurn(glm::vec2 spot, int level) {
        game::GoalKeeperLevel::share->setLevel(level);
        world().service<game::TurnReset>().run(spot);
        game::SlowMotion::share->setEnabled(false);
        frames(1);
    }
    void swipeToward(glm::vec2 aimPoint) {
        const game::SwipePlan swipe = game::SwipePlan::toward(*game::Shoot::share, aimPoint);
        world().input().pressPointer(swipe.press);
        frames(1);
        world().input().movePointer(swipe.release);
        frames(1);
        world().input().releasePointer();
    }
    bool untilVerdict(int limit = 600) {
        const std::size_t before = count(kVerdict);
        for (int i = 0; i < limit && count(kVerdict) == before; ++i)
            frames(1);
        return count(kVerdict) > before;
    }
    // Kicks through a point of the goal mouth and plays to the verdict.
    void kick(glm::vec2 spot, int level, glm::vec2 aimPoint) {
        newTurn(spot, level);
        swipeToward(aimPoint);
        ASSERT_TRUE(untilVerdict());
    }

    std::unique_ptr<headless::ScenarioSession> session;
};

struct Kick {
    const char* what;
    glm::vec2 spot;
    int level;
    glm::vec2 aimPoint;
    const char* banner;
};

// Kicks whose outcome the keeper's levels make certain (the keeper's own tests pin them).
const Kick kTopRightGoal{"a goal in the top right corner", {0.0f, -16.0f}, 0, {3.1f, 2.2f}, "GOAL! Top Right"};
const Kick kSave{"a slow shot at an expert", {0.0f, -17.0f}, 12, {0.9f, 1.0f}, "SAVED!"};

} // namespace

TEST_F(Feedback, EachVerdictGetsItsBanner) {
    open("swipe", true);
    for (const Kick& k :
         {kTopRightGoal, Kick{"a goal in the top left corner", {0.0f, -16.0f}, 0, {-3.1f, 2.2f}, "GOAL! Top Left"},
          Kick{"a low goal beside the post", {0.0f, -16.0f}, 0, {-3.2f, 0.4f}, "GOAL!"},
          Kick{"a shot in off the inside of the post", {0.0f, -16.0f}, 0, {3.6f, 1.0f}, "GOAL! Off the post"}, kSave,
          Kick{"a shot wide of the post", {0.0f, -16.0f}, 0, {6.0f, 1.0f}, "MISS"}}) {
        SCOPED_TRACE(k.what);
        kick(k.spot, k.level, k.aimPoint);
        EXPECT_EQ(label("ResultBannerLabel")->text(), k.banner);
        EXPECT_EQ(texts("ResultBannerLabel").back(), k.banner) << "the trace shows it";
    }
}

TEST_F(Feedback, TheBannerGoesAfterItsTimeAndAtTheLatestWithTheNextTurn) {
    open("swipe", false);
    kick(kSave.spot, kSave.level, kSave.aimPoint);
    const float verdictAt = lastTime(kVerdict);
    const std::size_t turns = count(kNewTurn);
    while (count(kNewTurn) == turns)
        frames(1);
    EXPECT_EQ(texts("ResultBannerLabel"), (std::vector<std::string>{"SAVED!", ""}));
    const float hiddenAt = lastTime("text");
    EXPECT_NEAR(hiddenAt - verdictAt, feedback()._bannerTime, 0.02f);
    EXPECT_LT(hiddenAt, lastTime(kNewTurn)) << "gone before the reset";

    // Held longer than a turn lasts, it goes with the next turn.
    feedback()._bannerTime = 30.0f;
    swipeToward(kSave.aimPoint);
    ASSERT_TRUE(untilVerdict());
    const std::size_t next = count(kNewTurn);
    while (count(kNewTurn) == next)
        frames(1);
    EXPECT_EQ(texts("ResultBannerLabel").back(), "");
    EXPECT_EQ(label("ResultBannerLabel")->text(), "");
}

TEST_F(Feedback, TheScoreLineCountsDecidedKicksAndTheRunOfGoals) {
    open("swipe", true);
    EXPECT_EQ(label("ScoreLineLabel")->text(), "Goals 0 / 0   Streak 0");
    kick(kTopRightGoal.spot, kTopRightGoal.level, kTopRightGoal.aimPoint);
    kick(kTopRightGoal.spot, kTopRightGoal.level, kTopRightGoal.aimPoint);
    // Cut short by a new turn before its verdict: not a kick that counts.
    newTurn(kTopRightGoal.spot, kTopRightGoal.level);
    swipeToward(kTopRightGoal.aimPoint);
    frames(20);
    newTurn(kSave.spot, kSave.level);
    EXPECT_FALSE(untilVerdict(200));
    swipeToward(kSave.aimPoint);
    ASSERT_TRUE(untilVerdict());
    kick(kTopRightGoal.spot, kTopRightGoal.level, kTopRightGoal.aimPoint);
    EXPECT_EQ(texts("ScoreLineLabel"), (std::vector<std::string>{"Goals 1 / 1   Streak 1", "Goals 2 / 2   Streak 2",
                                                                 "Goals 2 / 3   Streak 0", "Goals 3 / 4   Streak 1"}));
    EXPECT_EQ(feedback().kicks(), 4);
}

TEST_F(Feedback, TheComputerStrikersScoreIsLabelledAsItsOwn) {
    open("computer-kicks", false);
    ASSERT_TRUE(untilVerdict(1200)) << "the computer kicks by itself";
    const bool goal = session->trace().linesOf(kVerdict).back()["isGoal"].get<bool>();
    EXPECT_EQ(label("ScoreLineLabel")->text(), goal ? "CPU goals 1 / 1   Streak 1" : "CPU goals 0 / 1   Streak 0");
    EXPECT_NE(label("ResultBannerLabel")->text(), "");
}

// The campaign and the duels tell the kick the moment it is decided, as the free-play scenes do;
// in the duel the computer's kick is told to the player in goal.
TEST_F(Feedback, EveryPlaySceneShowsTheBannerInTheVerdictsFrame) {
    for (const char* scene : {"campaign", "duel", "duel-2p"}) {
        SCOPED_TRACE(scene);
        open(scene, false);
        frames(1); // the match's first turn comes at the end of the first frame
        kick(kTopRightGoal.spot, kTopRightGoal.level, kTopRightGoal.aimPoint);
        const auto verdict = session->trace().linesOf(kVerdict).back();
        ASSERT_TRUE(verdict["isGoal"].get<bool>());
        const auto banner = session->trace().linesOf("text");
        const auto shown = std::find_if(banner.rbegin(), banner.rend(), [](const auto& l) {
            return l["object"] == "ResultBannerLabel" && l["value"] != "";
        });
        ASSERT_NE(shown, banner.rend()) << "no banner";
        EXPECT_EQ((*shown)["value"], kTopRightGoal.banner);
        EXPECT_EQ((*shown)["frame"], verdict["frame"]);
        if (std::string(scene) != "duel") continue;
        // The computer kicks 2 s after the verdict at the player standing in goal.
        ASSERT_TRUE(untilVerdict(1200));
        const bool conceded = session->trace().linesOf(kVerdict).back()["isGoal"].get<bool>();
        const std::string text = label("ResultBannerLabel")->text();
        if (conceded)
            EXPECT_EQ(text, "Conceded");
        else
            EXPECT_TRUE(text == "SAVED!" || text == "MISS") << text;
    }
}

// Shots wide of the posts and over the bar, from seeded spots and aims.
TEST_F(Feedback, AShotOutOfTheGoalsReachShowsItsMissAsItCrossesTheLineAndTheVerdictStillWaitsItsWatch) {
    open("swipe", true);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int shot = 0; shot < 6; ++shot) {
        const bool overTheBar = shot % 3 == 2;
        const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
        const glm::vec2 spot{side * 4.0f * unit(random), -15.0f - 3.0f * unit(random)};
        const glm::vec2 aim = overTheBar ? glm::vec2{4.0f * unit(random) - 2.0f, 3.0f + 0.5f * unit(random)}
                                         : glm::vec2{side * (6.0f + 3.0f * unit(random)), 0.4f + unit(random)};
        SCOPED_TRACE("shot " + std::to_string(shot));
        newTurn(spot, 0);
        const std::size_t verdicts = count(kVerdict);
        swipeToward(aim);
        const engine::SceneObject& ball = *game::Shoot::share->ballObject();
        int crossFrame = -1;
        double crossTime = 0.0;
        for (int i = 0; i < 600 && count(kVerdict) == verdicts; ++i) {
            frames(1);
            if (crossFrame >= 0 || ball.position().z < 0.0f) continue;
            crossFrame = world().time().frameCount();
            crossTime = world().time().time();
            const glm::vec3 p = ball.position();
            // Clear of the posts and the bar by more than the frame and the ball.
            ASSERT_TRUE(std::abs(p.x) > 3.9f || p.y > 2.7f) << "the shot is meant to cross out of reach";
            ASSERT_EQ(label("ResultBannerLabel")->text(), "MISS");
            const auto last = session->trace().linesOf("text").back();
            EXPECT_EQ(last["object"], "ResultBannerLabel");
            EXPECT_EQ(last["value"], "MISS");
            EXPECT_EQ(last["frame"], crossFrame);
            EXPECT_EQ(count(kVerdict), verdicts) << "no verdict yet";
        }
        ASSERT_GE(crossFrame, 0) << "the ball never reached the line";
        ASSERT_GT(count(kVerdict), verdicts);
        const auto verdict = session->trace().linesOf(kVerdict).back();
        EXPECT_FALSE(verdict["isGoal"].get<bool>());
        // Judging's watch: at least a second past the line, to within a frame.
        EXPECT_GT(verdict["time"].get<double>() - crossTime, 1.0 - 1.0 / 60.0);
        EXPECT_EQ(label("ResultBannerLabel")->text(), "MISS") << "up through the verdict";
    }
}

// The player keeps goal: a save is the triumph, a goal is conceded plainly, and the line keeps
// the saves of the kicks faced.
TEST_F(Feedback, TheKeeperScenesBannerSpeaksForThePlayerInGoalAndTheLineCountsSaves) {
    // At the classic pacing the player's keeper dives by himself, which gives the sample its saves.
    open("player-keeps", false, true);
    EXPECT_EQ(label("ScoreLineLabel")->text(), "Saves 0 / 0");
    int saves = 0;
    int conceded = 0;
    std::vector<glm::vec4> saveColours, plainColours;
    for (int kick = 1; kick <= 10; ++kick) {
        SCOPED_TRACE("kick " + std::to_string(kick));
        const std::size_t touchesBefore = count("GoalKeeper.EventBallHitGK");
        ASSERT_TRUE(untilVerdict(1200)) << "the computer kicks by itself";
        const bool goal = session->trace().linesOf(kVerdict).back()["isGoal"].get<bool>();
        const bool touched = count("GoalKeeper.EventBallHitGK") > touchesBefore;
        const engine::TextLabel& banner = *label("ResultBannerLabel");
        if (goal) {
            ++conceded;
            EXPECT_EQ(banner.text(), "Conceded");
            plainColours.push_back(banner.color);
        } else if (touched) {
            ++saves;
            EXPECT_EQ(banner.text(), "SAVED!");
            saveColours.push_back(banner.color);
        } else {
            EXPECT_EQ(banner.text(), "MISS");
            plainColours.push_back(banner.color);
        }
        EXPECT_EQ(label("ScoreLineLabel")->text(), "Saves " + std::to_string(saves) + " / " + std::to_string(kick));
    }
    ASSERT_GT(saves, 0) << "the sample holds a save";
    ASSERT_GT(conceded, 0) << "and a goal";
    for (const glm::vec4& plain : plainColours) {
        EXPECT_EQ(plain, plainColours.front()) << "a goal against is told as plainly as a miss";
        EXPECT_NE(plain, saveColours.front()) << "the save alone is celebrated";
    }
}

TEST(ResultBanner, NamesOnlyTheHighScoringAreasAndAGoalOffThePost) {
    using game::Area;
    using game::ResultFeedback;
    struct Case {
        bool isGoal;
        Area area;
        bool offPost;
        bool keeperTouched;
        const char* banner;
    };
    for (const Case& c :
         {Case{true, Area::Top, false, false, "GOAL! Top Centre"},
          Case{true, Area::CornerLeft, false, true, "GOAL! Top Left"},
          Case{true, Area::CornerRight, false, false, "GOAL! Top Right"}, Case{true, Area::Left, false, false, "GOAL!"},
          Case{true, Area::Normal, false, false, "GOAL!"},
          // A post touch is reported as the top left corner wherever the ball went in.
          Case{true, Area::CornerLeft, true, false, "GOAL! Off the post"},
          Case{false, Area::None, false, true, "SAVED!"}, Case{false, Area::None, false, false, "MISS"}}) {
        EXPECT_EQ(ResultFeedback::bannerText(c.isGoal, c.area, c.offPost, c.keeperTouched), c.banner);
    }
    // For the player in goal every goal is conceded, a post or a corner alike.
    for (const Case& c :
         {Case{true, Area::CornerRight, false, false, "Conceded"}, Case{true, Area::CornerLeft, true, true, "Conceded"},
          Case{false, Area::None, false, true, "SAVED!"}, Case{false, Area::None, false, false, "MISS"}}) {
        EXPECT_EQ(ResultFeedback::bannerText(c.isGoal, c.area, c.offPost, c.keeperTouched, true), c.banner);
    }
}
