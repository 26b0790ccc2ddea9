#include "CampaignFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/campaign/GoalCounter.hpp"
#include "game/campaign/KickCounter.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/kick/Shoot.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using game::SoccerGameplay;
using Line = headless::TraceWriter::Line;

// A winning goal at the player's pacing: its banner, cheer and icon have the screen before the
// win panel; at the original pacing the panel comes in the goal's own frame.
class CampaignWinHold : public CampaignFixture {
protected:
    std::optional<Line> first(const char* event, const std::string& key, const std::string& value) {
        for (const auto& line : session->trace().linesOf(event))
            if (line[key] == value) return line;
        return std::nullopt;
    }
    std::optional<Line> firstBanner() {
        for (const auto& line : session->trace().linesOf("text"))
            if (line["object"] == "ResultBannerLabel" && line["value"] != "") return line;
        return std::nullopt;
    }
    // Lines of an event after frame `from` up to and including frame `to`.
    int countBetween(const char* event, int from, int to, const std::string& object = "") {
        int n = 0;
        for (const auto& line : session->trace().linesOf(event))
            n += line["frame"] > from && line["frame"] <= to && (object.empty() || line["object"] == object);
        return n;
    }
    float iconAlpha() {
        const auto* renderer = game::GoalDetermine::share->_prefabGoalSuccess->getComponent<engine::MeshRenderer>();
        return renderer->material()->color("_TintColor").a;
    }
};

TEST_F(CampaignWinHold, TheWinPanelWaitsForTheGoalToBeSeenAtThePlayersPacingAndNotAtTheClassic) {
    for (const bool atClassic : {true, false}) {
        SCOPED_TRACE(atClassic ? "classic" : "player's pacing");
        classic = atClassic;
        open({{"coins", 1234}}, 1, 5);
        kick(kScoring);
        frames(3);
        const auto decided = first("log", "text", "Game Complete!");
        const auto banner = firstBanner();
        const auto panel = first("shown", "object", "WinPanel");
        ASSERT_TRUE(decided && banner && panel);
        EXPECT_EQ((*banner)["value"].get<std::string>().rfind("GOAL!", 0), 0u) << (*banner)["value"];
        // Judging and the goal volume see the same ball go in, a frame apart at most.
        EXPECT_LE(std::abs((*banner)["frame"].get<int>() - (*decided)["frame"].get<int>()), 1) << "the goal that won";
        const auto coins = first("store", "key", "coins");
        ASSERT_TRUE(coins);
        EXPECT_EQ((*coins)["value"], 1284);
        EXPECT_EQ(world().time().timeScale(), 0.0f);
        if (atClassic) {
            EXPECT_EQ((*panel)["frame"], (*decided)["frame"]);
            continue;
        }
        const int goalFrame = (*banner)["frame"];
        const int panelFrame = (*panel)["frame"];
        EXPECT_GE((*panel)["real"].get<double>() - (*banner)["real"].get<double>(), SoccerGameplay::kWinHold);
        EXPECT_LT(panelFrame - goalFrame, 100) << "and not much longer";
        EXPECT_EQ((*coins)["frame"], (*decided)["frame"]) << "the award comes with the win, the panel after";
        // Nothing took the goal's moment away in between: no banner gone, no icon hidden, no new
        // turn, no ad break; the cheer sounded with the goal.
        EXPECT_EQ(countBetween("text", goalFrame, panelFrame, "ResultBannerLabel"), 0);
        EXPECT_EQ(countBetween("hidden", goalFrame, panelFrame, "GoalIcon"), 0);
        EXPECT_EQ(countBetween("Shoot.EventDidPrepareNewTurn", goalFrame, panelFrame), 0);
        EXPECT_EQ(countBetween("shown", goalFrame - 1, panelFrame, "AdsBreak"), 0);
        const auto cheer = first("sound", "name", "Sound/crowd_goal");
        ASSERT_TRUE(cheer);
        EXPECT_EQ((*cheer)["frame"], goalFrame);
        EXPECT_TRUE(world().find("GoalIcon")) << "the icon is still up with the panel";
        EXPECT_FLOAT_EQ(iconAlpha(), 1.0f);
        EXPECT_NE(label("ResultBannerLabel"), "");
        EXPECT_FALSE(shown("PauseButton"));
        EXPECT_EQ(label("WinCoinsCaption"), "+50 coins, now");
    }
}

TEST_F(CampaignWinHold, WhileTheGoalIsShownNothingDecidesTheLevelAgain) {
    classic = false;
    open({{"coins", 1000}}, 1, 2);
    kickToTheEnd(kScoring);
    ASSERT_TRUE(SoccerGameplay::instance->levelOver());
    ASSERT_TRUE(SoccerGameplay::instance->winPanelHeld());
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_GT(world().time().timeScale(), 0.0f) << "the ball flies on";

    // Nothing to pause once won: no panel, no ad asked for.
    SoccerGameplay::instance->pause_btn_click();
    EXPECT_FALSE(shown("PausePanel"));
    // The ball carried out of the net and into it again, and back behind the kick volume's face
    // and through it: a second goal would pay again, a second kick would fail the level.
    engine::RigidBody& ball = *game::Shoot::share->ballBody();
    const float face = world().find("KickVolume")->position().z;
    for (const glm::vec3 at : {glm::vec3{0.0f, 1.0f, -3.0f}, glm::vec3{0.0f, 1.0f, 1.2f},
                               glm::vec3{0.0f, 0.2f, face - 3.0f}, glm::vec3{0.0f, 0.2f, face + 3.0f}}) {
        ball.setPosition(at);
        frames(2);
    }
    // And the counters' own end calls.
    world().findComponent<game::GoalCounter>()->CompleteGame();
    world().findComponent<game::KickCounter>()->FailGame();
    frames(1);
    EXPECT_EQ(label("GoalsLabel"), "1");
    EXPECT_EQ(label("KicksDoneLabel"), "1");
    EXPECT_FALSE(shown("FailPanel"));
    EXPECT_EQ(logged("Game Complete!"), 1);
    EXPECT_EQ(logged("Game fail!"), 0);
    EXPECT_EQ(store().getInt("coins"), 1050);

    for (int i = 0; i < 120 && !shown("WinPanel"); ++i)
        frames(1);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("FailPanel"));
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    EXPECT_EQ(store().getInt("coins"), 1050) << "paid once";
}

TEST_F(CampaignWinHold, LeavingBeforeThePanelKeepsTheAwardAndBringsNoPanelOrAd) {
    classic = false;
    open({{"coins", 1000}}, 1, 5);
    kickToTheEnd(kScoring);
    ASSERT_TRUE(SoccerGameplay::instance->winPanelHeld());
    SoccerGameplay::instance->home_btn_click();
    EXPECT_TRUE(shown("LoadingPanel"));
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    const std::size_t loads = session->trace().linesOf("scene").size();
    for (int i = 0; i < 600 && session->trace().linesOf("scene").size() == loads; ++i)
        frames(1);
    EXPECT_EQ(session->trace().linesOf("scene").back()["index"], scenes::SceneOrder::kMainMenu);
    EXPECT_FALSE(first("shown", "object", "WinPanel"));
    EXPECT_FALSE(first("shown", "object", "AdsBreak"));
    EXPECT_EQ(store().getInt("coins"), 1050);
}

} // namespace
