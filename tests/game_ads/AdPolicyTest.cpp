#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/ads/ADManager.hpp"
#include "game/sound/SoundManager.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

using ads_test::AdsRun;
using ads_test::call;
using ads_test::classic;
using ads_test::click;
using ads_test::logged;
using ads_test::realOf;
using ads_test::shown;

namespace {

std::size_t logsStartingWith(headless::ScenarioSession& session, const std::string& start) {
    const auto lines = session.trace().linesOf("log");
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line["text"].template get<std::string>().starts_with(start);
    }));
}

bool breakEverShown(headless::ScenarioSession& session) {
    for (const auto& line : session.trace().linesOf("shown"))
        if (line["object"] == "AdsBreak") return true;
    return false;
}

} // namespace

// A new player goes from "Play" through the campaign's first level button into the level itself
// without an ad break, though an interstitial and the app-open ad were ready to show.
TEST(AdPolicy, AFirstSessionReachesItsFirstLevelWithNoFullScreenAd) {
    AdsRun run(
        ads_test::menu(click(120, "PlayButton") + "," + click(130, "ModeCampaign") + "," + click(140, "Level1"), 400));
    ASSERT_TRUE(run);
    run->run();
    std::vector<std::string> scenes;
    for (const auto& line : run->trace().linesOf("scene"))
        scenes.push_back(line["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"menu", "campaign"}));
    EXPECT_FALSE(breakEverShown(*run.session));
    EXPECT_EQ(logged(*run.session, "Showing interstitial ad.").size(), 0u);
    EXPECT_EQ(logged(*run.session, "Loading the app open ad.").size(), 0u) << "not even loaded";
    EXPECT_EQ(logsStartingWith(*run.session, "The interstitial ad is held back: the first session"), 1u);
    EXPECT_EQ(logsStartingWith(*run.session, "The appOpen ad is held back: the first session"), 1u);
    EXPECT_EQ(run->world().service<engine::StoreService>().store().getInt(game::ADManager::kLaunchesKey), 1);
}

// After the first session, ads come no closer than 90 s: counted from the close of the last one,
// a request 80 s on is held back and one 95 s on shows. Quarter-second frames.
TEST(AdPolicy, FullScreenAdsComeAtLeastNinetySecondsApart) {
    const auto at = [](double seconds) { return static_cast<int>(seconds * 4); };
    AdsRun run(ads_test::menu(call(at(5), "ADManager.Show_Interstitial_Ads") + "," + call(at(10), "Ads.closeAd") + "," +
                                  call(at(90), "ADManager.Show_Interstitial_Ads") + "," +
                                  call(at(90), "ADManager.Show_AppOpen_Ad") + "," +
                                  call(at(105), "ADManager.Show_Interstitial_Ads"),
                              at(115), R"(, "frame": 0.25, "store": {"launches": 1})"));
    ASSERT_TRUE(run);
    run->run();
    const auto showing = logged(*run.session, "Showing interstitial ad.");
    ASSERT_EQ(showing.size(), 2u);
    EXPECT_NEAR(realOf(showing[0]), 7.0, 0.3);
    EXPECT_NEAR(realOf(showing[1]), 107.0, 0.3);
    EXPECT_EQ(logsStartingWith(*run.session, "The interstitial ad is held back: less than 90 s"), 1u);
    EXPECT_EQ(logsStartingWith(*run.session, "The appOpen ad is held back: less than 90 s"), 1u);
    EXPECT_EQ(logged(*run.session, "Loading the app open ad.").size(), 0u);
}

// In a later session the campaign's pause asks for an interstitial and gets none, while a level
// failed right after gets its ad. At the classic pacing the pause shows one.
TEST(AdPolicy, NoAdOnAPauseButAtTheEndOfALevel) {
    const std::string script = call(60, "SoccerGameplay.pause_btn_click") + "," +
                               call(70, "SoccerGameplay.resume_btn_click") + "," + call(80, "SoccerGameplay.Gamefail");
    const std::string text =
        R"({"scene": "campaign", "frames": 300, "store": {"launches": 1}, "script": [)" + script + "]}";
    AdsRun paced(text);
    ASSERT_TRUE(paced);
    paced->run();
    EXPECT_EQ(logged(*paced.session, "The interstitial ad is held back: no ad on a pause.").size(), 1u);
    ASSERT_EQ(logged(*paced.session, "Showing interstitial ad.").size(), 1u) << "the fail's";
    EXPECT_GT(realOf(logged(*paced.session, "Showing interstitial ad.")[0]), 80.0 / 60.0);

    AdsRun original(classic(text));
    ASSERT_TRUE(original);
    original->run();
    EXPECT_EQ(logsStartingWith(*original.session, "The interstitial ad is held back"), 0u);
    EXPECT_EQ(logged(*original.session, "Showing interstitial ad.").size(), 1u) << "the pause's";
}

// While an ad's break and the ad are up the game is silent, and the player's switches are what
// they were; afterwards the menu's music plays again. At the classic pacing it plays on.
TEST(AdPolicy, MusicFallsSilentWhileAFullScreenAdIsUp) {
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "classic" : "the player's pacing");
        const std::string text =
            ads_test::menu(call(60, "ADManager.Show_Interstitial_Ads") + "," + call(300, "Ads.closeAd"), 340,
                           R"(, "store": {"launches": 1})");
        AdsRun run(original ? classic(text) : text);
        ASSERT_TRUE(run);
        engine::World& world = run->world();
        auto& audio = world.service<engine::AudioSystem>();
        const auto loudness = [&audio] {
            std::vector<float> out(2 * 512);
            audio.mix(out.data(), 512, 48000);
            return *std::max_element(out.begin(), out.end(),
                                     [](float a, float b) { return std::abs(a) < std::abs(b); });
        };
        while (run->frame() < 50 && run->step()) {}
        ASSERT_NE(loudness(), 0.0f) << "the menu's music plays";
        while (run->frame() < 62 && run->step()) {}
        ASSERT_TRUE(shown(*run.session, "AdsBreak"));
        EXPECT_EQ(audio.silenced(), !original);
        EXPECT_EQ(loudness() == 0.0f, !original) << "in the break";
        while (run->frame() < 250 && run->step()) {}
        ASSERT_NE(world.service<engine::AdNetworks>().onScreen(), nullptr);
        EXPECT_EQ(loudness() == 0.0f, !original) << "under the ad";
        const game::SoundManager* sound = game::SoundManager::share.get();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->musicChoice());
        EXPECT_TRUE(sound->effectsChoice());
        run->run();
        EXPECT_FALSE(audio.silenced());
        EXPECT_NE(loudness(), 0.0f) << "after the close";
    }
}
