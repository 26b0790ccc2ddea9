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
    ASSERT_TRUE(std::holds_alternative<nlohmann::json>(document));
    scenes::AdsConfig config;
    EXPECT_EQ(scenes::AdsConfig::parse(std::get<nlohmann::json>(document), "ads.json", config), std::nullopt);
    EXPECT_TRUE(config.testMode);
    EXPECT_TRUE(config.enableKestro);
    EXPECT_EQ(config.testPlacement.size(), 7u);
    EXPECT_FALSE(config.testInterstitial.empty());
}

TEST(AdsConfig, AFileThatDoesNotFitIsRefusedWholeInOneLine) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"simulation": {"latency": -1}})", "ads.json: simulation.latency: expected a number 0–600, got -1"},
        {R"({"simulation": {"fill": 1}})", "ads.json: simulation.fill: expected true or false, got 1"},
        {R"({"kestro": {"interstitial": "has space"}})", "ads.json: kestro.interstitial: expected at most 120"},
        {R"({"kestro": {"testAdUnits": {"banner": 5}}})",
         "ads.json: kestro.testAdUnits.banner: expected an identifier string, got 5"},
        {R"({"orrin": {"testPlacement": "123456"}})",
         "ads.json: orrin.testPlacement: expected a 7-digit number in a string, got \"123456\""},
        {R"({"orrin": {"gameid": "1"}})", "ads.json: orrin.gameid: unknown setting"},
        {R"({"kestro": []})", "ads.json: kestro: expected an object, got []"},
        {R"([])", "ads.json: expected an object, got []"},
    };
    for (const Case& c : cases) {
        scenes::AdsConfig config;
        config.gameId = "kept";
        const auto error = scenes::AdsConfig::parse(nlohmann::json::parse(c.json), "ads.json", config);
        ASSERT_TRUE(error) << c.json;
        EXPECT_EQ(error->rfind(c.message, 0), 0u) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        EXPECT_EQ(config.gameId, "kept") << "refused whole: " << c.json;
    }
}
