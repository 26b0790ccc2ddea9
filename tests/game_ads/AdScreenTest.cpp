#include "AdsRun.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiWidget.hpp"

using ads_test::AdsRun;
using ads_test::classic;
using ads_test::click;
using ads_test::logged;
using ads_test::shown;

namespace {

void stepTo(AdsRun& run, int frame) {
    while (run->frame() < frame && run->step()) {}
}

template <class Widget>
Widget* widget(engine::World& world, const char* name) {
    for (const auto& o : world.objects())
        if (o->name() == name && !o->isDestroyed()) return o->getComponent<Widget>();
    return nullptr;
}

} // namespace

// The loading screen's adaptive banner fills and shows as a strip across the top of the screen,
// and stays on through the menu.
TEST(AdScreen, TheTopBannerShowsAtItsPlaceAndSize) {
    AdsRun run(R"({"scene": "loading", "screen": [540, 960], "frames": 300})");
    ASSERT_TRUE(run);
    stepTo(run, 20);
    EXPECT_FALSE(shown(*run.session, "AdBanner1")) << "not before it fills";
    run->run();
    ASSERT_EQ(run->trace().linesOf("scene").size(), 2u);
    ASSERT_TRUE(shown(*run.session, "AdBanner1"));
    EXPECT_FALSE(shown(*run.session, "AdBanner2"));
    auto* strip = widget<engine::FillImage>(run->world(), "AdBanner1");
    ASSERT_NE(strip, nullptr);
    const engine::ScreenRect rect = strip->screenRect();
    EXPECT_NEAR(rect.size.x, 540.0f, 1.0f) << "the full width";
    EXPECT_NEAR(rect.max().y, 960.0f, 1.0f) << "at the top";
    EXPECT_GT(rect.size.y, 40.0f);
    auto* text = widget<engine::TextLabel>(run->world(), "AdBanner1Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().rfind("Test ad", 0), 0u);

    // The menu's own widgets move down out of the strip's way.
    run->step();
    int below = 0;
    for (const auto& o : run->world().objects()) {
        const auto* w = o->isDestroyed() ? nullptr : o->getComponent<engine::UiWidget>();
        if (!w || !w->isActiveAndEnabled() || w->overlay()) continue;
        EXPECT_LE(w->screenRect().max().y, rect.min.y + 0.5f) << o->name();
        ++below;
    }
    EXPECT_GT(below, 3);
}

// The player's way through the ads with the buttons the simulator shows: the interstitial after
// "Play" closes with its button; the rewarded ad offers watching to the end.
TEST(AdScreen, TheFullScreenAdsAreClosedAndWatchedWithTheirButtons) {
    AdsRun run(classic(ads_test::menu(click(60, "PlayButton") + "," + click(300, "AdCloseButton") + "," +
                                          click(320, "ModeBackButton") + "," + click(330, "RewardButton") + "," +
                                          click(600, "AdWatchButton"),
                                      660, R"(, "store": {"coins": 50})")));
    ASSERT_TRUE(run);
    stepTo(run, 250);
    EXPECT_TRUE(shown(*run.session, "AdFullScreen"));
    EXPECT_TRUE(shown(*run.session, "AdCloseButton"));
    EXPECT_FALSE(shown(*run.session, "AdWatchButton"));
    stepTo(run, 301);
    EXPECT_FALSE(shown(*run.session, "AdFullScreen"));
    EXPECT_EQ(logged(*run.session, "Interstitial ad full screen content closed.").size(), 1u);
    stepTo(run, 560);
    EXPECT_TRUE(shown(*run.session, "AdWatchButton"));
    EXPECT_TRUE(shown(*run.session, "AdSkipButton"));
    EXPECT_FALSE(shown(*run.session, "AdCloseButton"));
    run->run();
    EXPECT_FALSE(shown(*run.session, "AdFullScreen"));
    EXPECT_EQ(run->world().service<engine::StoreService>().store().getInt("coins"), 550);
    EXPECT_TRUE(run->trace().linesOf("log").size() > 0);
    for (const auto& line : run->trace().linesOf("log"))
        EXPECT_NE(line["level"], "warning") << line.dump();
}

// The menu comes up before the loading screen's top banner has filled: at the player's pacing its
// strip is kept from the first frame, so "Play" stays where it was when the banner arrives. At the
// classic pacing the widgets move down then.
TEST(AdScreen, TheMenuDoesNotMoveWhenTheTopBannerArrives) {
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "classic" : "the player's pacing");
        const std::string text = R"({"scene": "loading", "screen": [540, 960], "frames": 120})";
        AdsRun run(original ? ads_test::classic(text) : text);
        ASSERT_TRUE(run);
        while (run->trace().linesOf("scene").size() < 2 && run->step()) {}
        ASSERT_FALSE(shown(*run.session, "AdBanner1")) << "the menu is up before the banner";
        auto* play = widget<engine::UiWidget>(run->world(), "PlayButton");
        ASSERT_NE(play, nullptr);
        const engine::ScreenRect before = play->screenRect();
        while (!shown(*run.session, "AdBanner1") && run->step()) {}
        ASSERT_TRUE(shown(*run.session, "AdBanner1"));
        run->step();
        const engine::ScreenRect after = play->screenRect();
        EXPECT_EQ(after.min.y == before.min.y, !original) << before.min.y << " then " << after.min.y;
        const engine::ScreenRect strip = widget<engine::FillImage>(run->world(), "AdBanner1")->screenRect();
        EXPECT_LE(after.max().y, strip.min.y);
    }
}
