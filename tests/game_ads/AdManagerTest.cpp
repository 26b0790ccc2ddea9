/*
 * Tests the ad orchestrator against simulated networks, in two ways. Tests of single calls build a
 * small world with one orchestrator, call it directly and run frames so that the networks can
 * answer. Tests that involve scenes or app state play a scripted run and read its trace and log.
 * Much is checked through log lines, so the wording of those messages is part of what the tests
 * fix.
 */
#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"
#include "scenes/parts/AdsConfig.hpp"

using ads_test::AdsRun;
using ads_test::call;
using ads_test::classic;
using ads_test::logged;
using ads_test::menu;
using ads_test::realOf;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world whose networks are configured from the shipped ads.json, with one orchestrator as a
// scene would configure it.
struct AdsWorld {
    engine::World world;
    game::ADManager* ads = nullptr;

    AdsWorld(bool testMode, bool kestro, bool orrin) {
        // The configuration is applied to the networks before the orchestrator exists, so they are
        // set up by the time it first uses them.
        const scenes::AdsConfig config = scenes::AdsConfig::read(world);
        config.applyTo(world.service<engine::AdNetworks>());
        // The component is added and its fields are filled inside one batch, so that it starts
        // with these values and not with its defaults. The first frame runs after the batch has
        // been closed.
        world.beginSetUpBatch();
        ads = &world.createObject("ADManager").addComponent<game::ADManager>();
        ads->Run_Ads_In_Test_Mode = testMode;
        ads->Enable_Kestro = kestro;
        ads->Enable_Orrin = orrin;
        // Every unit gets a recognisable name of its own, which lets a test tell a kept identifier
        // from one replaced by a test unit.
        ads->placements = config.placements;
        for (game::AdPlacement& p : ads->placements)
            p.unit = "mine/" + p.name;
        ads->_androidGameId = "5550123";
        world.endSetUpBatch();
        world.frame(kFrame);
    }
};

} // namespace

TEST(ADManager, TestModeReplacesEveryIdentifierOfAnEnabledNetworkWithItsTestOne) {
    struct Case {
        bool testMode, kestro, orrin;
        // Whether the first network's units are replaced, which takes both test mode and that
        // network's flag.
        bool testUnits;
        // The second network's identifier, which depends in the same way on test mode and on its
        // own flag.
        const char* placement;
    };
    const Case cases[] = {
        {true, true, true, true, "1486550"},
        {true, true, false, true, "Interstitial_Android"},
        {true, false, true, false, "1486550"},
        {false, true, true, false, "Interstitial_Android"},
    };
    // The three banner placements share one test unit, while the full-screen kinds have one each.
    const std::pair<const char*, const char*> testUnits[] = {
        {game::ADManager::kTopBanner, "kestro-test/banner"},
        {game::ADManager::kSmallBanner, "kestro-test/banner"},
        {game::ADManager::kBigBanner, "kestro-test/banner"},
        {game::ADManager::kInterstitial, "kestro-test/interstitial"},
        {game::ADManager::kRewarded, "kestro-test/rewarded"},
        {game::ADManager::kAppOpen, "kestro-test/app-open"},
    };
    // The third case enables only the second network: its identifier changes while the first
    // network's units keep their "mine/" names.
    for (const Case& c : cases) {
        AdsWorld w(c.testMode, c.kestro, c.orrin);
        const auto where = ::testing::Message()
                           << "test " << c.testMode << " kestro " << c.kestro << " orrin " << c.orrin;
        for (const auto& [name, test] : testUnits) {
            const game::AdPlacement* p = w.ads->placement(name);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(p->unit, c.testUnits ? test : "mine/" + std::string(name)) << where << " " << name;
        }
        EXPECT_EQ(w.ads->Orrin_AD_ID, c.placement) << where;
    }
}

// The networks' test units give test ads, what the screen labels as such.
TEST(ADManager, TestModeLoadsTestAds) {
    AdsWorld w(true, true, false);
    // Forty frames are about 0.67 s, enough for the simulated network to start up and answer the
    // load.
    for (int i = 0; i < 40; ++i)
        w.world.frame(kFrame);
    ASSERT_TRUE(w.ads->adOf(game::ADManager::kInterstitial));
    EXPECT_EQ(w.ads->adOf(game::ADManager::kInterstitial)->responseInfo().adapter, "SimulatedTestAdapter");
}

// The first orchestrator survives the load of the menu, whose own copy removes itself, and keeps
// the ads it loaded.
TEST(ADManager, ADuplicateInALaterSceneIsDestroyedAndTheFirstKeepsItsAds) {
    AdsRun run(R"({"scene": "loading", "frames": 300})");
    ASSERT_TRUE(run);
    // One step creates the loading screen's orchestrator; its pointer is kept to compare with the
    // instance after the scene change.
    run->step();
    game::ADManager* first = game::ADManager::instance.get();
    ASSERT_NE(first, nullptr);
    run->run();
    ASSERT_EQ(run->trace().linesOf("scene").size(), 2u) << "the loading screen went on to the menu";
    EXPECT_EQ(run->trace().linesOf("scene")[1]["name"], "menu");
    EXPECT_EQ(game::ADManager::instance.get(), first);
    EXPECT_EQ(run->world().activeComponents<game::ADManager>().size(), 1u);
    // A single load in the whole run shows that the menu's copy went away before requesting ads of
    // its own.
    EXPECT_EQ(logged(*run.session, "Loading the interstitial ad.").size(), 1u);
    ASSERT_TRUE(first->adOf(game::ADManager::kInterstitial));
    EXPECT_TRUE(first->adOf(game::ADManager::kInterstitial)->canShowAd());
    EXPECT_TRUE(first->Ads_Break) << "its overlay came along";
}

// Back in the foreground with an app-open ad loaded: the ad is replaced by a fresh load and shown
// after the 4 s break only if that load has answered by then.
TEST(ADManager, ForegroundShowsAFreshAppOpenAdWhenItLoadsInTime) {
    struct Case {
        const char* latency;
        std::size_t shown;
        std::size_t notReady;
    };
    // The ad shown by the call at frame 60 counts too, so 2 means that the foreground ad also
    // appeared and 1 that it did not. A latency of 4.5 s outlasts the 4 s break, which then ends
    // with the "not ready" message.
    for (const Case& c : {Case{"0.5", 2, 0}, Case{"4.5", 1, 1}}) {
        AdsRun run(classic(menu(call(60, "ADManager.Show_AppOpen_Ad") + "," + call(340, "Ads.closeAd") + "," +
                                    call(345, "Ads.latency", c.latency) + "," + call(350, "App.background") + "," +
                                    call(380, "App.foreground") + "," + call(700, "Ads.closeAd"),
                                720)));
        ASSERT_TRUE(run);
        run->run();
        const auto foreground = logged(*run.session, "App State changed to : Foreground");
        ASSERT_EQ(foreground.size(), 1u);
        EXPECT_EQ(logged(*run.session, "App State changed to : Background").size(), 1u);
        const auto loads = logged(*run.session, "Loading the app open ad.");
        // One load comes from the request at frame 60 and one from the return to the foreground.
        ASSERT_EQ(loads.size(), 2u) << c.latency;
        // The fresh load starts at the moment of the return, not after the break, so the whole
        // break is available for the answer.
        EXPECT_EQ(realOf(loads[1]), realOf(foreground[0]));
        EXPECT_EQ(logged(*run.session, "Showing app open ad.").size(), c.shown) << c.latency;
        EXPECT_EQ(logged(*run.session, "App open ad is not ready yet.").size(), c.notReady) << c.latency;
        EXPECT_EQ(run->world().time().timeScale(), 1.0f) << c.latency;
    }
}

TEST(ADManager, ForegroundWithoutAnAppOpenAdOnlyLogsTheState) {
    AdsRun run(classic(menu(call(60, "App.background") + "," + call(61, "App.foreground"), 400)));
    ASSERT_TRUE(run);
    run->run();
    EXPECT_EQ(logged(*run.session, "App State changed to : Foreground").size(), 1u);
    // Without an earlier request there is no app-open ad to replace, and the return alone must not
    // load one.
    EXPECT_TRUE(logged(*run.session, "Loading the app open ad.").empty());
}

// Handlers are added on every load: a banner loaded twice reports each event twice.
TEST(ADManager, ASmallBannerLoadedTwiceLogsEveryEventTwice) {
    AdsWorld w(true, true, false);
    w.ads->Show_Top_Small_Banner();
    w.ads->Show_Top_Small_Banner();
    // Capturing starts after both calls; the impressions arrive during the frames below, so none
    // is missed.
    engine::LogCapture log;
    for (int i = 0; i < 40; ++i)
        w.world.frame(kFrame);
    std::size_t impressions = 0;
    for (const auto& line : log.lines())
        impressions += line.text == "Banner view recorded an impression.";
    EXPECT_EQ(impressions, 4u) << "two fills, each heard by two sets of handlers";
    const auto shown = w.world.service<engine::AdNetworks>().simulatedKestro().shownBanners();
    // Loading twice does not stack banners: one view is on screen, and it holds both sets of
    // handlers.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size.width, 320);
    EXPECT_EQ(shown[0].position, engine::AdPosition::BottomLeft);
}

TEST(ADManager, NoBannerWithoutNetworkReachability) {
    AdsWorld w(true, true, false);
    // Set after the world has started, so the check has to happen at each request and not once at
    // start-up.
    w.world.application().setReachability(engine::Reachability::NotReachable);
    w.ads->ShowAdaptiveBanner();
    w.ads->Show_Big_Banner();
    w.ads->Show_Top_Small_Banner();
    for (const char* name : {game::ADManager::kTopBanner, game::ADManager::kBigBanner, game::ADManager::kSmallBanner})
        EXPECT_FALSE(w.ads->bannerOf(name)) << name;
}

// The orchestrator's own placement of the second network, which it initialises when that network
// is not flagged as enabled: a load without fill and the show after it are reported and logged.
TEST(ADManager, TheSecondNetworksInterstitialReportsWhatTheNetworkAnswers) {
    for (const bool fill : {true, false}) {
        AdsWorld w(true, false, false);
        auto& networks = w.world.service<engine::AdNetworks>();
        // Set before the load, whose outcome it decides.
        networks.simulation().fill = fill;
        // Gives the second network time to initialise before the load is requested.
        for (int i = 0; i < 40; ++i)
            w.world.frame(kFrame);
        engine::LogCapture log;
        w.ads->LoadOrrinAd();
        for (int i = 0; i < 40; ++i)
            w.world.frame(kFrame);
        // Shown without asking whether the load succeeded, so the case without fill also covers
        // the network's refusal to show.
        w.ads->Show_orrin_intersitailAd();
        w.world.frame(kFrame);
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Loading Ad: Interstitial_Android"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Showing Ad: Interstitial_Android"));
        // Nothing closes the ad here, so after a fill it is still on screen.
        EXPECT_EQ(networks.onScreen() != nullptr, fill);
        EXPECT_EQ(
            log.contains(engine::LogLevel::Info, "Error loading Ad Unit: Interstitial_Android - NO_FILL - No fill."),
            !fill);
        EXPECT_EQ(
            log.contains(
                engine::LogLevel::Info,
                "Error showing Ad Unit Interstitial_Android: NOT_READY - Placement Interstitial_Android is not ready."),
            !fill);
    }
}
