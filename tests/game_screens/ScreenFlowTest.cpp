/*
 * Plays JSON scenarios through a headless session and judges them by the trace they leave or by
 * the message that turns them down. Tests that run a scenario take their session from prepared,
 * run it to the end, then read scene changes, shown panels and stored values from the trace. Tests
 * of script entries go through refusal, which stops after preparation and never calls run.
 */
#include "ScreenRun.hpp"

#include <fstream>
#include <sstream>

using screens_test::linesWith;
using screens_test::prepared;

namespace {

std::string example(const char* name) {
    std::ifstream in(std::string(SETPIECE_SOURCE_DIR) + "/examples/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scenario can be turned down at two stages, by the parser or by the session's preparation.
// Either way the caller gets one message, and nullopt means that both accepted it.
std::optional<std::string> refusal(const std::string& text) {
    auto parsed = headless::parseScenario(text, "s.json");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) return error->message;
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    return session.prepare();
}

} // namespace

// From the consent screen, where the player consents, through the loading screen to the menu, then
// by clicks to mode and level selection, as the window plays it.
TEST(ScreenFlow, TheExampleGoesFromConsentToLevelSelection) {
    auto session = prepared(example("menus.json"));
    ASSERT_TRUE(session);
    session->run();
    std::vector<std::string> scenes;
    for (const auto& line : session->trace().linesOf("scene"))
        scenes.push_back(line["name"]);
    // The list ends at the menu, so both panels below have to appear without another scene being
    // loaded.
    EXPECT_EQ(scenes, (std::vector<std::string>{"consent", "loading", "menu"}));
    const auto& lines = session->trace().lines();
    EXPECT_EQ(linesWith(lines, "shown", "object", "ModeSelectionPanel").size(), 1u);
    EXPECT_EQ(linesWith(lines, "shown", "object", "LevelSelectionPanel").size(), 1u);
    EXPECT_EQ(lines.back()["store"], (nlohmann::json{{"coins", 50}, {"consent", 1}, {"launches", 1}, {"mode", 1}}));
}

TEST(ScreenFlow, WidgetEntriesMayNameAnySceneOfTheBuildButMustFitTheirWidget) {
    // The head leaves the script entry's brace open. The accepted cases close everything
    // themselves, while the loop below adds only the final bracket and brace.
    const std::string head = R"({"scene": "consent", "frames": 2, "script": [{"frame": 1, )";
    EXPECT_EQ(refusal(head + R"("click": "PlayButton"}]})"), std::nullopt);
    EXPECT_EQ(refusal(head + R"("toggle": "MusicToggle", "on": false}]})"), std::nullopt);
    EXPECT_EQ(refusal(head + R"("toggle": "GKBeGoalKeeperToggle", "value": true}]})"), std::nullopt);
    const std::pair<std::string, std::string> refused[] = {
        {R"("click": "NoSuchButton"})", "unknown object \"NoSuchButton\""},
        {R"("click": "LoadingPercent"})", "\"LoadingPercent\" is neither a button nor a toggle"},
        {R"("toggle": "PlayButton", "on": true})", "\"PlayButton\" is not a toggle"},
        {R"("toggle": "MusicToggle", "on": 1})", "script[0].on: expected true or false"},
        {R"("toggle": "MusicToggle", "on": true, "value": true})", "both \"value\" and \"on\""},
    };
    for (const auto& [entry, message] : refused) {
        const auto error = refusal(head + entry + "]}");
        ASSERT_TRUE(error) << entry;
        EXPECT_NE(error->find(message), std::string::npos) << *error;
    }
}

TEST(ScreenFlow, ASwitchTurnedOffByAScriptIsKept) {
    auto session = prepared(R"({"scene": "menu", "frames": 4, "script": [{"frame": 1, "click": "SettingsButton"},
        {"frame": 2, "toggle": "SFXToggle", "on": false}]})");
    ASSERT_TRUE(session);
    session->run();
    // The whole store is compared, so an extra key fails the test too. The script's false is kept
    // as the number 0.
    EXPECT_EQ(session->trace().lines().back()["store"], (nlohmann::json{{"launches", 1}, {"sfx", 0}}));
}
