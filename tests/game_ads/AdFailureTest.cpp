#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"
#include "scenes/parts/AdsBuilder.hpp"
#include "scenes/parts/AdsConfig.hpp"

using ads_test::AdsRun;
using ads_test::classic;
using ads_test::logged;
using ads_test::shown;

namespace {

// A kick at frame 400 of the free-kick scene.
const char* kKick = R"({"scene": "swipe", "frames": 1000, "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 1, "call": "CameraManager.reset"},
    {"frame": 400, "pointer": "down", "at": [320, 200]},
    {"frame": 401, "pointer": "move", "at": [320, 280]},
    {"frame": 402, "pointer": "move", "at": [322, 360]},
    {"frame": 403, "pointer": "up"}]})";

void stepTo(AdsRun& run, int frame) {
    while (run->frame() < frame && run->step()) {}
}

} // namespace

// Whatever the networks do, the ads leave the game playable: the kick after the ads' breaks
// kicks and is judged, an ad asked for while the ball is in the air waits for the verdict, and the
// clock runs at 1 again.
TEST(AdFailures, EveryFailureOfTheNetworksLeavesTheGamePlayable) {
    struct Case {
        const char* what;
        void (*set)(engine::AdSimulation&);
        bool interstitialShown; // at the first request, before the kick
        std::size_t closes;     // interstitials closed in all
    };
    const Case cases[] = {
        {"none", [](engine::AdSimulation&) {}, true, 2},
        {"no fill", [](engine::AdSimulation& s) { s.fill = false; }, false, 0},
        {"load errors", [](engine::AdSimulation& s) { s.loadError = true; }, false, 0},
        {"show errors", [](engine::AdSimulation& s) { s.showError = true; }, false, 0},
        {"latency past the waits", [](engine::AdSimulation& s) { s.latency = 5.0; }, false, 1},
    };
    for (const Case& c : cases) {
        AdsRun run(classic(kKick));
        ASSERT_TRUE(run);
        engine::World& world = run->world();
        auto& networks = world.service<engine::AdNetworks>();
        game::ADManager& ads = scenes::addAdOrchestrator(world, scenes::AdsConfig::read(world));
        c.set(networks.simulation());
        stepTo(run, 60);
        ads.Show_Interstitial_Ads();
        ads.Show_AppOpen_Ad();
        stepTo(run, 250);
        EXPECT_EQ(networks.onScreen() != nullptr, c.interstitialShown) << c.what;
        networks.closeAd();
        stepTo(run, 340);
        networks.closeAd(); // the app-open ad, when it showed
        EXPECT_EQ(world.time().timeScale(), 1.0f) << c.what;
        EXPECT_FALSE(shown(*run.session, "AdsBreak")) << c.what;

        stepTo(run, 410);
        ASSERT_EQ(run->trace().linesOf("Shoot.EventShoot").size(), 1u) << c.what << ": the kick kicked";
        ads.Show_Interstitial_Ads();
        stepTo(run, 411);
        EXPECT_FALSE(shown(*run.session, "AdsBreak")) << c.what << ": nothing during the kick";
        stepTo(run, 850);
        networks.closeAd(); // the interstitial put off until the kick was over
        run->run();
        const auto verdicts = run->trace().linesOf("GoalDetermine.EventFinishShoot");
        ASSERT_EQ(verdicts.size(), 1u) << c.what;
        const auto showing = logged(*run.session, "Showing interstitial ad.");
        for (const auto& line : showing) {
            if (line["frame"] > 400) {
                EXPECT_GT(line["frame"], verdicts[0]["frame"]) << c.what;
            }
        }
        EXPECT_EQ(world.time().timeScale(), 1.0f) << c.what;
        EXPECT_EQ(networks.onScreen(), nullptr) << c.what;
        EXPECT_EQ(logged(*run.session, "Interstitial ad full screen content closed.").size(), c.closes) << c.what;
    }
}
