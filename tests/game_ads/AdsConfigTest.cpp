/*
 * Checks how the ads settings are read from JSON: the shipped file must be accepted, and a
 * document with a fault must be refused with one line that names the faulty setting by its path.
 * The parser returns nothing on success and the message on failure, and fills the config passed to
 * it. The placement tests use the shipped file as their valid base and add or remove rows, so they
 * depend on its row count and order, which the first test pins down.
 */
#include "scenes/parts/AdsConfig.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/JsonFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(AdsConfig, TheShippedFileFitsAndEnablesThePrimaryNetworkInTestMode) {
    engine::World world;
    const auto file = world.resources().find("config/ads", ".json");
    ASSERT_TRUE(file);
    auto document = scenes::JsonFile::read(*file);
    // The reader returns a variant, and std::get below would throw if it held anything other than
    // the parsed document.
    ASSERT_TRUE(std::holds_alternative<nlohmann::json>(document));
    scenes::AdsConfig config;
    EXPECT_EQ(scenes::AdsConfig::parse(std::get<nlohmann::json>(document), "ads.json", config), std::nullopt);
    EXPECT_TRUE(config.testMode);
    EXPECT_TRUE(config.enableKestro);
    EXPECT_EQ(config.testPlacement.size(), 7u);
    EXPECT_FALSE(config.testInterstitial.empty());
    // The placement test below builds on these numbers: a row appended to six gets index 6, and
    // erasing index 3 takes out the interstitial.
    ASSERT_EQ(config.placements.size(), 6u);
    EXPECT_EQ(config.placements[3].name, "interstitial");
    EXPECT_EQ(config.placements[3].breakSeconds, 2.0);
    EXPECT_EQ(config.placements[5].reload, game::AdPlacement::Reload::BeforeShow);
    EXPECT_EQ(config.placements[0].reload, game::AdPlacement::Reload::BeforeShow) << "a banner's";
}

TEST(AdsConfig, AFileThatDoesNotFitIsRefusedWholeInOneLine) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Every text is valid JSON, since nlohmann::json::parse would throw on a syntax error before
    // the settings were looked at. The cases with a bad setting lack the placements too, yet
    // expect the setting's own message, so a bad setting has to be reported ahead of the missing
    // table.
    const Case cases[] = {
        {R"({"simulation": {"latency": -1}})", "ads.json: simulation.latency: expected a number 0–600, got -1"},
        {R"({"simulation": {"fill": 1}})", "ads.json: simulation.fill: expected true or false, got 1"},
        {R"({"kestro": {"interstitial": "x"}})", "ads.json: kestro.interstitial: unknown setting"},
        {R"({"kestro": {"testAdUnits": {"banner": 5}}})",
         "ads.json: kestro.testAdUnits.banner: expected an identifier string, got 5"},
        {R"({"orrin": {"testPlacement": "123456"}})",
         "ads.json: orrin.testPlacement: expected a 7-digit number in a string, got \"123456\""},
        {R"({"orrin": {"gameid": "1"}})", "ads.json: orrin.gameid: unknown setting"},
        {R"({"kestro": []})", "ads.json: kestro: expected an object, got []"},
        {R"({"policy": {"spacingSeconds": -1}})", "ads.json: policy.spacingSeconds: expected a number 0–3600, got -1"},
        {R"({"policy": {"firstSessionSeconds": "3 minutes"}})",
         "ads.json: policy.firstSessionSeconds: expected a number"},
        {R"({"policy": {"onPause": 0}})", "ads.json: policy.onPause: expected true or false, got 0"},
        {R"({"policy": {"spacing": 90}})", "ads.json: policy.spacing: unknown setting"},
        {R"([])", "ads.json: expected an object, got []"},
        {R"({"testMode": true})", "ads.json: missing \"placements\""},
    };
    for (const Case& c : cases) {
        scenes::AdsConfig config;
        // A marker set before the parse: it would be lost if a refused document cleared or
        // replaced the config.
        config.gameId = "kept";
        const auto error = scenes::AdsConfig::parse(nlohmann::json::parse(c.json), "ads.json", config);
        ASSERT_TRUE(error) << c.json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. A case may therefore give just the beginning of its message, as the one for
        // firstSessionSeconds does.
        EXPECT_EQ(error->rfind(c.message, 0), 0u) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        EXPECT_EQ(config.gameId, "kept") << "refused whole: " << c.json;
    }
}

// The placement table: each row is checked for what its format and network can do, and the table
// must hold every placement the game's screens ask for.
TEST(AdsConfig, APlacementTableThatDoesNotFitIsRefusedInOneLine) {
    engine::World world;
    const auto shipped = scenes::JsonFile::read(*world.resources().find("config/ads", ".json"));
    // Refers into the variant above, so that has to stay alive while the cases copy from it.
    const nlohmann::json& document = std::get<nlohmann::json>(shipped);
    struct Case {
        const char* row; // added to the shipped table
        const char* message;
    };
    // Each row has one fault and is otherwise complete, so the message can only be about that
    // fault. The duplicate-name case is a valid row by itself and fails only because the shipped
    // table already has an interstitial.
    const Case cases[] = {
        {R"({"name": "x", "format": "banner"})", "ads.json: placements[6]: missing \"unit\""},
        {R"({"name": "x", "format": "video", "unit": "u"})",
         "ads.json: placements[6].format: expected one of \"banner\", \"mediumRectangle\""},
        {R"({"name": "x", "format": "banner", "unit": "has space"})",
         "ads.json: placements[6].unit: expected at most 120 printable characters without spaces"},
        {R"({"name": "x", "format": "banner", "unit": "u", "position": "left"})",
         "ads.json: placements[6].position: expected one of \"top\""},
        {R"({"name": "x", "network": "orrin", "format": "banner", "unit": "u"})",
         "ads.json: placements[6].format: the second network shows no banners, got \"banner\""},
        {R"({"name": "x", "format": "banner", "unit": "u", "break": 1})",
         "ads.json: placements[6].break: a banner has no ad break"},
        {R"({"name": "x", "format": "banner", "unit": "u", "reload": "afterClose"})",
         "ads.json: placements[6].reload: a banner loads with each show, got \"afterClose\""},
        {R"({"name": "x", "format": "interstitial", "unit": "u", "position": "top"})",
         "ads.json: placements[6].position: a full-screen ad has no position"},
        {R"({"name": "x", "format": "interstitial", "unit": "u", "break": 61})",
         "ads.json: placements[6].break: expected a number 0–60, got 61"},
        {R"({"name": "x", "format": "interstitial", "unit": "u", "brake": 1})",
         "ads.json: placements[6].brake: unknown setting"},
        {R"({"name": "interstitial", "format": "interstitial", "unit": "u"})",
         "ads.json: placements[6].name: \"interstitial\" is the name of an earlier placement"},
        {R"(7)", "ads.json: placements[6]: expected an object, got 7"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case. Without it the bad rows would pile up, and the second one
        // would sit at index 7 behind the first.
        nlohmann::json file = document;
        file["placements"].push_back(nlohmann::json::parse(c.row));
        scenes::AdsConfig config;
        const auto error = scenes::AdsConfig::parse(file, "ads.json", config);
        ASSERT_TRUE(error) << c.row;
        EXPECT_EQ(error->rfind(c.message, 0), 0u) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        // Six good rows come before the bad one, so an empty list shows that rows already read are
        // not kept when a later one fails.
        EXPECT_TRUE(config.placements.empty()) << "refused whole: " << c.row;
    }

    nlohmann::json withoutOne = document;
    // Index 3 is the interstitial. The five rows left are still valid, so its absence is the only
    // thing to report.
    withoutOne["placements"].erase(3);
    scenes::AdsConfig config;
    // Compared whole, unlike the prefixes above, so the full wording of the message matters here.
    EXPECT_EQ(scenes::AdsConfig::parse(withoutOne, "ads.json", config),
              "ads.json: placements: missing \"interstitial\", a placement the game asks for");
    nlohmann::json tooMany = document;
    // 6 shipped rows and 60 new ones make 66, two over the limit of 64. The names b0 to b59
    // differ, so the refusal is about the count and not about a repeated name.
    for (int i = 0; i < 60; ++i)
        tooMany["placements"].push_back({{"name", "b" + std::to_string(i)}, {"format", "banner"}, {"unit", "u"}});
    EXPECT_EQ(scenes::AdsConfig::parse(tooMany, "ads.json", config),
              "ads.json: placements: expected at most 64 placements, got 66");
}
