/*
 * Plays rewarded ads, interstitials and the big banner through the simulated networks and checks
 * what reaches the coin balance, the log and the screen. The first test drives the whole menu
 * scene by a frame-numbered script, while the others build a bare world, add just the components
 * they need and step it by hand. The components meet through the world's services: the networks
 * report how a show ended, and a grant lands in the store, where the tests read it. Loads and
 * waits take frames to finish, so each check comes after enough steps for its state to be reached.
 */
#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/ads/ADManager.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/OrrinADsManager.hpp"
#include "game/ads/OrrinRewarded.hpp"
#include "game/ads/RewardManager.hpp"
#include "scenes/parts/AdsConfig.hpp"

using ads_test::AdsRun;
using ads_test::call;
using ads_test::click;
using ads_test::logged;
using ads_test::menu;
using ads_test::shown;

namespace {

// One step is a sixtieth of a second, so 60 steps make one second of game time while the time
// scale is 1.
constexpr float kFrame = 1.0f / 60.0f;

// Counts steps, not game time: with the time scale at 0 the same number of steps passes without
// the game clock moving.
void frames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i)
        world.frame(kFrame);
}

} // namespace

// The main menu's reward offer from a balance of 120: the button chooses reward 0 and asks for a
// rewarded ad, which shows after its 3 s break; the menu's balance follows.
TEST(Reward, AWatchedRewardedAdGrants500CoinsOnceForIdZeroOnly) {
    // Each case gives the balance expected at the end and whether the offer's panel is still up;
    // in these cases it goes away only when coins were granted.
    struct Case {
        const char* what;
        std::string script;
        int coins;
        bool panelShown;
    };
    // The tap at frame 60 starts the 3 s break, 180 frames, so the ad is up from about frame 240
    // and the watch at 300 finds it on screen.
    const std::string watched = click(60, "RewardButton") + "," + call(300, "Ads.watchRewarded", "true");
    // The second watch follows the same sum: asked for at 360, up at about 540, watched at 600,
    // which gives 120 + 500 + 500 = 1120. The id 3 case leaves the button out, since the button
    // would choose reward 0 again.
    const Case cases[] = {
        {"watched to the end", watched, 620, false},
        {"watched twice",
         watched + "," + call(360, "ADManager.Show_Orrin_Kestro_Reward_Ads") + "," +
             call(600, "Ads.watchRewarded", "true"),
         1120, false},
        {"skipped", click(60, "RewardButton") + "," + call(300, "Ads.watchRewarded", "false"), 120, true},
        {"closed", click(60, "RewardButton") + "," + call(300, "Ads.closeAd"), 120, true},
        {"id 3",
         call(59, "IdStarter.GetID", "3") + "," + call(60, "RewardedAdsEvent.ShowWarded") + "," +
             call(300, "Ads.watchRewarded", "true"),
         120, true},
    };
    for (const Case& c : cases) {
        // Every case gets its own session and store folder, so no balance carries over. The 660
        // frames leave 60 after the latest watch for the label to follow the store.
        AdsRun run(menu(c.script, 660, R"(, "store": {"coins": 120})"));
        ASSERT_TRUE(run);
        run->run();
        EXPECT_EQ(run->world().service<engine::StoreService>().store().getInt("coins"), c.coins) << c.what;
        EXPECT_EQ(shown(*run.session, "RewardPanel"), c.panelShown) << c.what;
        const auto* balance = engine::findWidget<engine::TextLabel>(run->world(), "MenuCoinsLabel");
        ASSERT_NE(balance, nullptr) << c.what;
        EXPECT_EQ(balance->text(), std::to_string(c.coins)) << c.what << ": the menu shows the balance";
        // The clock must run again and no ad may remain, whichever way the ad ended; a skipped or
        // closed ad must not leave the menu frozen.
        EXPECT_EQ(run->world().time().timeScale(), 1.0f) << c.what;
        EXPECT_EQ(run->world().service<engine::AdNetworks>().onScreen(), nullptr) << c.what;
    }
    {
        // A balance near the top, as a store file may hold: the grant stops at the largest int.
        AdsRun full(menu(watched, 400, R"(, "store": {"coins": 2147483400})"));
        ASSERT_TRUE(full);
        full->run();
        // 2147483400 + 500 would be 2147483900, which is 253 more than an int holds, so the
        // balance ends at 2147483647 instead of wrapping to a negative number.
        EXPECT_EQ(full->world().service<engine::StoreService>().store().getInt("coins"), 2147483647);
    }
    AdsRun run(menu(watched, 400, R"(, "store": {"coins": 120})"));
    ASSERT_TRUE(run);
    run->run();
    // The amount of 10 in this line is what the network reports; the balance still rises by the
    // game's own 500.
    EXPECT_EQ(logged(*run.session, "Rewarded ad rewarded the user. Type: coins, amount: 10.").size(), 1u);
    // One load comes before the show and one after it, and the 100 frames left after the watch are
    // enough for the second to be logged.
    EXPECT_EQ(logged(*run.session, "Loading the rewarded ad.").size(), 2u) << "reloaded after the close";
}

// Only its own placement, watched to the end, grants the reward.
TEST(OrrinRewarded, CompletionCountsOnlyForItsOwnPlacementWatchedToTheEnd) {
    engine::World world;
    // The components are added and the game id is filled in before the batch ends, so the id is in
    // place before the first frame runs.
    world.beginSetUpBatch();
    auto& rewards = world.createObject("Rewards").addComponent<game::RewardManager>();
    // The orchestrator initialises the second network.
    world.createObject("ADManager").addComponent<game::ADManager>()._androidGameId = "5550123";
    auto& rewarded = world.createObject("OrrinRewarded").addComponent<game::OrrinRewarded>();
    world.endSetUpBatch();
    auto& networks = world.service<engine::AdNetworks>();
    // 40 frames are two thirds of a second, time for the initialisation to finish; the assertion
    // stops the test here if it has not.
    frames(world, 40);
    ASSERT_TRUE(networks.orrin().isInitialized());
    auto& store = world.service<engine::StoreService>().store();
    using State = engine::OrrinShowCompletionState;
    struct Case {
        const char* placement;
        State state;
        int coins;
    };
    // The first three rows each miss one condition, the placement or the completed state; only the
    // last meets both.
    const Case cases[] = {{"Rewarded_iOS", State::Completed, 0},
                          {"Rewarded_Android", State::Skipped, 0},
                          {"Rewarded_Android", State::Unknown, 0},
                          {"Rewarded_Android", State::Completed, 500}};
    for (const Case& c : cases) {
        // The balance is cleared and the log captured anew for each row, so neither a grant nor a
        // line from one row can satisfy another.
        store.setInt("coins", 0);
        engine::LogCapture log;
        rewarded.OnOrrinAdsShowComplete(c.placement, c.state);
        EXPECT_EQ(store.getInt("coins"), c.coins) << c.placement << " " << static_cast<int>(c.state);
        EXPECT_EQ(log.contains(engine::LogLevel::Info, "Orrin Ads Rewarded Ad Completed"), c.coins > 0);
    }
    // The shared instance must be this world's component, not one left by an earlier world.
    EXPECT_EQ(game::RewardManager::instance.get(), &rewards);

    // Through the network: a watched video grants once, a skipped one nothing; each show loads
    // the placement again 5 s of game time later.
    // Its load at set-up came before the network was up, and nothing retries it.
    EXPECT_FALSE(networks.simulatedOrrin().isLoaded("Rewarded_Android"));
    // The load is asked for again by hand now that the network is up; without it the show below
    // would have nothing to play.
    rewarded.LoadAd();
    frames(world, 40);
    store.setInt("coins", 0);
    ASSERT_TRUE(networks.simulatedOrrin().isLoaded("Rewarded_Android"));
    rewarded.ShowAd();
    // The show needs a frame to come on screen before it can be watched.
    frames(world, 1);
    ASSERT_TRUE(networks.watchRewarded(true));
    EXPECT_EQ(store.getInt("coins"), 500);
    // Six seconds cover the 5 s wait and leave one for the load itself.
    frames(world, 6 * 60);
    ASSERT_TRUE(networks.simulatedOrrin().isLoaded("Rewarded_Android"));
    rewarded.ShowAd();
    frames(world, 1);
    ASSERT_TRUE(networks.watchRewarded(false));
    // The balance was not cleared since the first video, so a wrong second grant would read 1000
    // here.
    EXPECT_EQ(store.getInt("coins"), 500);
}

// With the network already initialised by the orchestrator, the manager only switches to its
// placement and loads it; its reload after a show waits while the game's time stands still.
TEST(OrrinADsManager, UsesTheInitialisedNetworkAndReloadsOnTheGameClock) {
    engine::World world;
    world.beginSetUpBatch();
    world.createObject("ADManager").addComponent<game::ADManager>()._androidGameId = "5550123";
    world.endSetUpBatch();
    // The network has to be up before the manager exists; the count of one initialisation below
    // proves that the manager did not start it again.
    frames(world, 40);
    auto& networks = world.service<engine::AdNetworks>();
    ASSERT_TRUE(networks.orrin().isInitialized());
    auto& manager = world.createObject("OrrinADsManager").addComponent<game::OrrinADsManager>();
    frames(world, 40);
    EXPECT_EQ(networks.simulatedOrrin().initializations(), 1);
    EXPECT_EQ(manager._gameId, "Interstitial_Android");
    EXPECT_EQ(game::OrrinADsManager::Instace.get(), &manager);
    ASSERT_TRUE(networks.simulatedOrrin().isLoaded("Interstitial_Android"));

    world.time().setTimeScale(0.0f);
    // Captured only after the first load, so a loading line found later can come only from the
    // reload.
    engine::LogCapture log;
    manager.ShowOrrinInterAd();
    frames(world, 1);
    EXPECT_NE(networks.onScreen(), nullptr) << "shown with the clock stopped";
    networks.closeAd();
    // Five seconds' worth of frames, yet no game time: a wait on real time would have reloaded by
    // now.
    frames(world, 5 * 60);
    EXPECT_FALSE(networks.simulatedOrrin().isLoaded("Interstitial_Android"));
    EXPECT_FALSE(log.contains(engine::LogLevel::Info, "Loading Ad: Interstitial_Android"));
    world.time().setTimeScale(1.0f);
    // With the clock running again, the remaining wait and the load both fit into three seconds.
    frames(world, 3 * 60);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Loading Ad: Interstitial_Android"));
    EXPECT_TRUE(networks.simulatedOrrin().isLoaded("Interstitial_Android"));

    // A show before the placement has loaded again is the network's to refuse.
    manager.ShowOrrinInterAd();
    // This show uses up the loaded placement, so the next one, a frame later, comes before any
    // reload.
    frames(world, 1);
    manager.ShowOrrinInterAd();
    frames(world, 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Error showing Ad Unit Interstitial_Android: NOT_READY - "
                                                     "Placement Interstitial_Android is not ready."));
}

// The big banner exists exactly while the component's object is active.
TEST(BigBannerAd, ActivatedAndDeactivatedTwiceCreatesAndDestroysTheBannerTwice) {
    engine::World world;
    world.service<engine::Pacing>().classic = true;
    world.beginSetUpBatch();
    auto& ads = world.createObject("ADManager").addComponent<game::ADManager>();
    scenes::AdsConfig::read(world).applyTo(ads);
    auto& holder = world.createObject("BigBanner");
    auto& banner = holder.addComponent<game::BigBannerAd>();
    banner.bannerstyle = game::adsize::bigbanner;
    // Switched off before the batch ends, so that no banner exists until the first round activates
    // the object.
    holder.setActive(false);
    world.endSetUpBatch();
    auto& kestro = world.service<engine::AdNetworks>().simulatedKestro();
    engine::LogCapture log;
    for (int round = 0; round < 2; ++round) {
        holder.setActive(true);
        frames(world, 40);
        ASSERT_TRUE(ads.bannerOf(game::ADManager::kBigBanner));
        const auto banners = kestro.shownBanners();
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].size.width, 300);
        EXPECT_EQ(banners[0].size.height, 250);
        EXPECT_EQ(banners[0].position, engine::AdPosition::BottomLeft);
        holder.setActive(false);
        // No frame runs between the deactivation and these checks, so the banner must be gone at
        // once.
        EXPECT_FALSE(ads.bannerOf(game::ADManager::kBigBanner));
        EXPECT_TRUE(kestro.shownBanners().empty());
    }
    // A comparison adds 0 or 1, and the texts must match in full, including the full stop that
    // only the second has.
    std::size_t created = 0, destroyed = 0;
    for (const auto& line : log.lines()) {
        created += line.text == "Creating banner view";
        destroyed += line.text == "Destroying banner view.";
    }
    EXPECT_EQ(created, 2u);
    EXPECT_EQ(destroyed, 2u);
    // The component keeps its size after the banner itself is destroyed.
    ASSERT_TRUE(banner.size);
    EXPECT_EQ(banner.size->height, 250);
}
