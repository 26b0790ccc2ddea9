#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"

using ads_test::AdsRun;
using ads_test::call;
using ads_test::classic;
using ads_test::logged;
using ads_test::menu;
using ads_test::realOf;
using ads_test::shown;

namespace {

// Steps to the end of `frame`.
void stepTo(AdsRun& run, int frame) {
    while (run->frame() < frame && run->step()) {}
}

} // namespace

// The interstitial's break: overlay and a still clock at once, the ad 2 s of real time later, the
// overlay gone 0.5 s after that while the ad keeps the clock still, then on close the clock runs
// again and a new interstitial loads.
TEST(AdsBreak, WaitsInRealTimeWithTheClockStillAndReloadsAfterClose) {
    AdsRun run(classic(menu(call(60, "ADManager.Show_Interstitial_Ads") + "," + call(400, "Ads.closeAd"), 460)));
    ASSERT_TRUE(run);
    engine::World& world = run->world();
    stepTo(run, 60);
    EXPECT_FALSE(shown(*run.session, "AdsBreak"));
    stepTo(run, 61);
    EXPECT_TRUE(shown(*run.session, "AdsBreak"));
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    const double gameTime = world.time().time();
    const double breakStart = world.time().realTime();
    stepTo(run, 399);
    EXPECT_FALSE(shown(*run.session, "AdsBreak"));
    EXPECT_EQ(world.time().timeScale(), 0.0f) << "the ad is still up";
    EXPECT_EQ(world.time().time(), gameTime) << "game time stood still through the break and the ad";
    ASSERT_NE(world.service<engine::AdNetworks>().onScreen(), nullptr);
    run->run();
    EXPECT_EQ(world.time().timeScale(), 1.0f);

    const auto showing = logged(*run.session, "Showing interstitial ad.");
    ASSERT_EQ(showing.size(), 1u);
    EXPECT_NEAR(realOf(showing[0]) - breakStart, 2.0, 1.5 / 60.0);
    const auto closed = logged(*run.session, "Interstitial ad full screen content closed.");
    const auto loading = logged(*run.session, "Loading the interstitial ad.");
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_EQ(loading.size(), 2u) << "one load at start, one after the close";
    EXPECT_GE(realOf(loading[1]), realOf(closed[0]));
    EXPECT_EQ(logged(*run.session, "Interstitial ad loaded with response : "
                                   "{adapter: SimulatedTestAdapter, responseId: kestro-test/interstitial#3}")
                  .size(),
              1u)
        << "the reload's answer arrives";
}

// A second request while the first ad is up or its break runs shows nothing more: a shown
// interstitial cannot be shown again, and the next one loads only after the close.
TEST(AdsBreak, NoSecondInterstitialBeforeTheFirstHasClosedAndReloaded) {
    AdsRun run(classic(
        menu(call(60, "ADManager.Show_Interstitial_Ads") + "," + call(100, "ADManager.Show_Interstitial_Ads") + "," +
                 call(250, "ADManager.Show_Interstitial_Ads") + "," + call(300, "Ads.closeAd") + "," +
                 call(302, "ADManager.Show_Interstitial_Ads") + "," + call(400, "ADManager.Show_Interstitial_Ads"),
             600)));
    ASSERT_TRUE(run);
    run->run();
    // 60: shown; 100 (break running, ad still loaded) starts a second break that finds it shown;
    // 250: ad up; 302: the reload has not answered; 400: the reloaded ad shows.
    EXPECT_EQ(logged(*run.session, "Showing interstitial ad.").size(), 2u);
    EXPECT_EQ(logged(*run.session, "Interstitial ad is not ready yet.").size(), 1u);
}

TEST(AdsBreak, NoInterstitialLoadedMeansNoOverlayAndNoMessage) {
    AdsRun run(classic(menu(call(1, "Ads.fill", "false") + "," + call(60, "ADManager.Show_Interstitial_Ads"), 240)));
    ASSERT_TRUE(run);
    run->run();
    EXPECT_EQ(logged(*run.session, "Showing interstitial ad.").size(), 0u);
    EXPECT_EQ(logged(*run.session, "Interstitial ad is not ready yet.").size(), 0u);
    EXPECT_TRUE(run->trace().linesOf("timeScale").empty());
    EXPECT_EQ(run->world().time().timeScale(), 1.0f);
}
