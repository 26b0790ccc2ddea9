/*
 * Runs the menu headlessly on a copy of the shipped config whose ads.json the test has edited, and
 * checks that the ads on screen follow the edited rows. Each test builds its folder first, then
 * starts a scripted run on that path, so the folder outlives the run. The script asks for ads at
 * fixed frames, while the test steps to frames in between and reads banners, coins and the log.
 * Those stops are tied to the script's frames and to the break lengths in the rows, so changing
 * one means recomputing the others.
 */
#include "AdsRun.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/ads/ADManager.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

using ads_test::AdsRun;
using ads_test::call;
using ads_test::classic;
using ads_test::logged;
using ads_test::menu;
using ads_test::shown;

namespace {

// The shipped asset folder in a temporary one, its ads.json changed by `edit`.
struct Assets {
    testsupport::TempDir folder;

    template <class Edit>
    explicit Assets(Edit edit) {
        const auto shipped = engine::Resources().root() / "config";
        std::filesystem::create_directories(folder / "config");
        // Goes one level deep: copy_file throws on a directory, so the shipped config folder has
        // to hold plain files alone.
        for (const auto& file : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(file.path(), folder / "config" / file.path().filename());
        // Parsed from the shipped file, which stays untouched; the edited text then replaces the
        // copy made by the loop.
        auto ads = nlohmann::json::parse(std::ifstream(shipped / "ads.json"));
        edit(ads);
        testsupport::writeBytes(folder / "config/ads.json", ads.dump());
    }
};

void stepTo(AdsRun& run, int frame) {
    // Runs forward only: a frame already reached does nothing, and a run that ends early stops the
    // loop instead of hanging it.
    while (run->frame() < frame && run->step()) {}
}

// Returns a reference into the document, so assigning through it edits the table itself. An
// unknown name throws, so a renamed row cannot leave a test running on an unedited file.
nlohmann::json& row(nlohmann::json& ads, const char* name) {
    for (auto& r : ads["placements"])
        if (r["name"] == name) return r;
    throw std::logic_error(name);
}

std::vector<engine::SimulatedKestroSdk::ShownBanner> banners(AdsRun& run) {
    return run->world().service<engine::AdNetworks>().simulatedKestro().shownBanners();
}

std::int64_t coins(AdsRun& run) {
    return run->world().service<engine::StoreService>().store().getInt("coins");
}

} // namespace

// New rows in the file are new placements, shown by name with nothing else changed: a banner at
// its own place, and rewarded ads of either network after their own break, each granting the
// reward when watched to the end.
TEST(AdPlacement, ANewRowIsShownThroughTheOnePath) {
    const Assets assets([](nlohmann::json& ads) {
        // nlohmann::json turns a brace list made up of string-keyed pairs into an object, so each
        // push adds one row.
        ads["placements"].push_back(
            {{"name", "pauseBanner"}, {"format", "banner"}, {"unit", "mine/pause"}, {"position", "topRight"}});
        ads["placements"].push_back(
            {{"name", "bonusVideo"}, {"format", "rewarded"}, {"unit", "mine/bonus"}, {"break", 1}});
        ads["placements"].push_back({{"name", "orrinVideo"},
                                     {"network", "orrin"},
                                     {"format", "rewarded"},
                                     {"unit", "Rewarded_Bonus"},
                                     {"break", 0.5}});
    });
    const std::string show = R"(ADManager.showPlacement)";
    AdsRun run(classic(menu(call(60, show, R"("pauseBanner")") + "," + call(70, show, R"("bonusVideo")") + "," +
                                call(200, "Ads.watchRewarded", "true") + "," + call(220, show, R"("orrinVideo")") +
                                "," + call(300, "Ads.watchRewarded", "true"),
                            400)),
               assets.folder.path());
    ASSERT_TRUE(run);
    // Rewards are checked against this balance, so the coins the player starts with do not matter.
    const std::int64_t before = coins(run);

    stepTo(run, 100);
    const auto shownBanners = banners(run);
    ASSERT_EQ(shownBanners.size(), 1u);
    EXPECT_EQ(shownBanners[0].position, engine::AdPosition::TopRight);
    EXPECT_EQ(shownBanners[0].size.width, 320);
    EXPECT_EQ(shownBanners[0].adUnit, "kestro-test/banner") << "test mode, as for every placement";

    // The 1 s break: the ad opens 60 frames after the request.
    stepTo(run, 120);
    EXPECT_TRUE(shown(*run.session, "AdsBreak"));
    EXPECT_TRUE(logged(*run.session, "Rewarded ad full screen content opened.").empty());
    // Requested at frame 70, the ad is due near 130: frame 120 is still inside the break and 145
    // is past it.
    stepTo(run, 145);
    EXPECT_EQ(logged(*run.session, "Rewarded ad full screen content opened.").size(), 1u);
    stepTo(run, 210);
    EXPECT_EQ(coins(run), before + 500);
    EXPECT_EQ(logged(*run.session, "Loading the rewarded ad.").size(), 3u)
        << "the shipped rewarded ad, the new one at the start and the new one again after its close";

    run->run();
    EXPECT_EQ(logged(*run.session, "Loading Ad: Rewarded_Bonus").size(), 2u) << "at the start and after its close";
    EXPECT_EQ(logged(*run.session, "Showing Ad: Rewarded_Bonus").size(), 1u);
    // Two rewards of 500, one from each network's ad. The second was requested at 220 and its
    // half-second break ends near 250, well before the watch at 300.
    EXPECT_EQ(coins(run), before + 1000);
    EXPECT_EQ(run->world().time().timeScale(), 1.0f);
}

// The names the screens have always called read their rows like any other placement: banners
// and full-screen ads alike follow what the table says.
TEST(AdPlacement, BannersAndFullScreenAdsFollowTheirRows) {
    const Assets assets([](nlohmann::json& ads) {
        row(ads, "smallBanner")["position"] = "center";
        row(ads, "bigBanner")["position"] = "top";
        // A change of format as well as place, which is why a height of 50 is expected of the big
        // banner below.
        row(ads, "bigBanner")["format"] = "banner";
        row(ads, "topBanner")["position"] = "bottom";
        row(ads, "interstitial")["break"] = 0.5;
    });
    AdsRun run(
        classic(menu(call(40, "ADManager.Show_Top_Small_Banner") + "," + call(41, "ADManager.Show_Big_Banner") + "," +
                         call(42, "ADManager.ShowAdaptiveBanner") + "," + call(60, "ADManager.Show_Interstitial_Ads"),
                     200)),
        assets.folder.path());
    ASSERT_TRUE(run);
    // The interstitial asked for at 60 is due near 90, so 80 falls inside its break and 95 after
    // it.
    stepTo(run, 80);
    auto shownBanners = banners(run);
    ASSERT_EQ(shownBanners.size(), 3u);
    std::vector<std::pair<engine::AdPosition, int>> placed;
    for (const auto& b : shownBanners)
        placed.emplace_back(b.position, b.size.height);
    // Sorting frees the checks from the order in which the banners are listed. Pairs compare by
    // position first, so the indexes below rely on the enum ordering Top before Bottom before
    // Center.
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed[0], std::make_pair(engine::AdPosition::Top, 50)) << "the big banner, now a small one at the top";
    EXPECT_EQ(placed[1].first, engine::AdPosition::Bottom) << "the adaptive banner";
    EXPECT_EQ(placed[2], std::make_pair(engine::AdPosition::Center, 50));
    // Half a second of break: 30 frames.
    EXPECT_TRUE(shown(*run.session, "AdsBreak"));
    EXPECT_TRUE(logged(*run.session, "Showing interstitial ad.").empty());
    stepTo(run, 95);
    EXPECT_EQ(logged(*run.session, "Showing interstitial ad.").size(), 1u);
}
