/*
 * Plays short campaign sessions from JSON text and checks what they trace. Each call of traced()
 * parses, prepares and runs the whole scenario again and hands back the lines of one event, so a
 * test that needs three kinds of line plays its scenario three times. Script calls name a
 * component and its method, and prepare() turns down an unknown one.
 */
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using Lines = std::vector<headless::TraceWriter::Line>;

// What a scenario of the campaign traced, of one kind of line.
Lines traced(const std::string& text, const std::string& event) {
    auto parsed = headless::parseScenario(text, "s.json");
    // A scenario that does not parse or prepare is reported here and gives no lines, so the
    // caller's size checks stop it before it indexes them.
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    headless::ScenarioSession session(std::get<headless::Scenario>(parsed));
    if (auto error = session.prepare()) {
        ADD_FAILURE() << *error;
        return {};
    }
    session.run();
    return session.trace().linesOf(event);
}

TEST(CampaignScenario, ThePanelButtonsAreOperationsOfTheScreenController) {
    const std::string scenario =
        R"({"scene": "campaign", "classic": true, "frames": 200, "until": "2:scene", "store": {"level": 3, "coins": 5},
        "script": [{"frame": 1, "call": "SoccerGameplay.pause_btn_click"},
                   {"frame": 2, "call": "SoccerGameplay.resume_btn_click"},
                   {"frame": 3, "call": "GoalCounter.CompleteGame"},
                   {"frame": 4, "call": "SoccerGameplay.Next_btn_click"}]})";
    const Lines store = traced(scenario, "store");
    ASSERT_EQ(store.size(), 2u) << "the award and the next level";
    EXPECT_EQ(store[0]["key"], "coins");
    // The 5 stored coins plus an award of 50; the next level, 3 to 4, is stored after it.
    EXPECT_EQ(store[0]["value"], 55);
    EXPECT_EQ(store[1]["key"], "level");
    EXPECT_EQ(store[1]["value"], 4);
    std::vector<std::string> panels;
    // Frame 0 lies before the first scripted call, so lines traced there are left out.
    for (const auto& line : traced(scenario, "shown"))
        if (line["frame"] > 0) panels.push_back(line["object"]);
    EXPECT_EQ(panels, (std::vector<std::string>{"PausePanel", "WinPanel", "LoadingGamePlayPanel"}));
    const Lines scenes = traced(scenario, "scene");
    ASSERT_EQ(scenes.size(), 2u) << "the campaign, then the campaign again";
    EXPECT_EQ(scenes[1]["name"], "campaign");
    EXPECT_GT(scenes[1]["frame"], 4) << "loaded behind its bar over frames";
}

TEST(CampaignScenario, AnUnknownButtonIsRefusedBeforeTheRun) {
    // Only the lower-case n sets this name apart from Next_btn_click above. The text still parses;
    // the name is refused in prepare().
    auto parsed = headless::parseScenario(
        R"({"scene": "campaign", "frames": 3, "script": [{"frame": 1, "call": "SoccerGameplay.next_btn_click"}]})",
        "s.json");
    headless::ScenarioSession session(std::get<headless::Scenario>(parsed));
    const auto error = session.prepare();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("SoccerGameplay.next_btn_click"), std::string::npos) << *error;
}

} // namespace
