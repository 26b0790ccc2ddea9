// The pacing switch: the window reads it from its scene data, a scenario says its own.
#include "engine/core/Pacing.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/data/PacingConfig.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>

// Each case writes its text to `config/pacing.json` under a temporary asset root and lets
// `readPacingConfig` set the world's `Pacing`. A refused or absent file must leave `classic` false
// and log one line; an accepted one logs nothing.
TEST(Pacing, TheWindowsSettingIsReadFromItsFileAndABrokenOnePlaysAsShipped) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets / "config");
    struct Case {
        const char* text; // nullptr: no file
        bool classic;
        bool logged;
    };
    // A file is refused whole: `1` is not taken for true, and the unknown key `fast` discards the
    // `classic` true beside it, so that case expects false.
    for (const Case c : {Case{R"({"classic": true})", true, false}, Case{R"({"classic": false})", false, false},
                         Case{R"({"classic": 1})", false, true}, Case{R"({"classic": true, "fast": 1})", false, true},
                         Case{"[true]", false, true}, Case{nullptr, false, true}}) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // Removed each round so that the `nullptr` case finds no file instead of the text of the
        // case before it. Removing a file that is not there is no error.
        std::filesystem::remove(assets / "config/pacing.json");
        if (c.text) testsupport::writeBytes(assets / "config/pacing.json", c.text);
        engine::World world;
        world.resources().setRoot(assets.path());
        world.service<engine::Pacing>().classic = !c.classic; // the file decides, not what stood before
        engine::LogCapture log;
        scenes::readPacingConfig(world);
        EXPECT_EQ(world.service<engine::Pacing>().classic, c.classic);
        // An assertion, so that a missing line ends the test before `lines()[0]` is read.
        ASSERT_EQ(log.lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(log.lines()[0].text.find("playing on the shipped config/pacing.json"), std::string::npos);
        }
    }
}

// Follows `classic` from the scenario's text to the parsed value, the settings written back as
// JSON, and the world of a prepared session.
TEST(Pacing, AScenarioSaysItsOwnPacingAndKeepsItInItsSettings) {
    auto classic = headless::parseScenario(R"({"scene": "swipe", "frames": 1, "classic": true})", "s.json");
    ASSERT_TRUE(std::holds_alternative<headless::Scenario>(classic));
    EXPECT_EQ(std::get<headless::Scenario>(classic).classic, true);
    EXPECT_EQ(headless::scenarioSettingsJson(std::get<headless::Scenario>(classic))["classic"], true);
    headless::ScenarioSession session(std::get<headless::Scenario>(classic));
    ASSERT_FALSE(session.prepare().has_value());
    EXPECT_TRUE(session.world().service<engine::Pacing>().classic);

    auto unsaid = headless::parseScenario(R"({"scene": "swipe", "frames": 1})", "s.json");
    // The setting is optional so that unsaid stays distinct from false; the settings JSON then
    // leaves the key out.
    EXPECT_FALSE(std::get<headless::Scenario>(unsaid).classic.has_value());
    EXPECT_FALSE(headless::scenarioSettingsJson(std::get<headless::Scenario>(unsaid)).contains("classic"));

    auto wrong = headless::parseScenario(R"({"scene": "swipe", "frames": 1, "classic": "yes"})", "s.json");
    ASSERT_TRUE(std::holds_alternative<headless::ScenarioError>(wrong));
    EXPECT_EQ(std::get<headless::ScenarioError>(wrong).message, "s.json: classic: expected true or false, not \"yes\"");
}
