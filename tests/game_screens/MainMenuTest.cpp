/*
 * Plays the main menu by scripted clicks and checks what it stores, which panels it shows and
 * which scenes it loads. Most tests build a JSON script, prepare a session, run it and then read
 * the trace, the store and the objects left in the world. Some step the session by hand or change
 * the world between preparing and running, because a later scene would replace what they look at.
 * The layout tests start from the loading screen, so that its top banner is still up when the
 * menu's rectangles are compared.
 */
#include "ScreenRun.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiWidget.hpp"
#include "game/screens/Loader.hpp"
#include "game/screens/SoccerMainMenu.hpp"

#include <algorithm>

using screens_test::firstAt;
using screens_test::Lines;
using screens_test::linesWith;
using screens_test::loads;
using screens_test::prepared;

namespace {

// The menu, played from the main panel through the given clicks (one a frame from frame 1).
std::unique_ptr<headless::ScenarioSession> menuAfter(const std::vector<std::string>& clicks, int frames) {
    // Clicks {"PlayButton", "ModeDuel"} become events in frames 1 and 2. Each click counts on the
    // panel the one before it opened, and the frame count must leave room after the last.
    std::string script;
    for (std::size_t i = 0; i < clicks.size(); ++i)
        script += std::string(i ? "," : "") + R"({"frame": )" + std::to_string(i + 1) + R"(, "click": ")" + clicks[i] +
                  R"("})";
    return prepared(R"({"scene": "menu", "frames": )" + std::to_string(frames) + R"(, "script": [)" + script + "]}");
}

bool overlaps(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at x = 100 and another starting there give 100 < 100, false.
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

bool within(const engine::SceneObject& object, std::string_view panel) {
    // The walk starts at the object itself, so a panel counts as within itself, and it ends at the
    // root, whose parent is null.
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o->name() == panel) return true;
    return false;
}

bool shownAtEnd(headless::ScenarioSession& session, const char* panel) {
    for (const auto& o : session.world().objects())
        if (o->name() == panel) return o->activeInHierarchy();
    return false;
}

} // namespace

TEST(MainMenu, TheCampaignGoesOnToLevelsAndEveryOtherModeOnlyStoresItself) {
    struct Case {
        const char* button;
        int mode;
        const char* loadedScene; // null: none
    };
    // The campaign row has no scene because that mode still waits for a level to be chosen.
    const Case cases[] = {{"ModeCampaign", 1, nullptr},
                          {"ModeFreeKicks", 2, "swipe"},
                          {"ModeKeeper", 3, "player-keeps"},
                          {"ModeDuel", 4, "duel"},
                          {"ModeDuelTwoPlayers", 5, "duel-2p"}};
    for (const Case& c : cases) {
        auto session = menuAfter({"PlayButton", c.button}, 60);
        ASSERT_TRUE(session);
        // Stop one frame after the choice, before any load can switch.
        for (int i = 0; i < 3; ++i)
            session->step();
        // The store and panels are read here, before the rest of the run, because a loaded scene
        // takes the place of the menu and its panels.
        EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt("mode"), c.mode) << c.button;
        EXPECT_EQ(shownAtEnd(*session, "ModeSelectionPanel"), c.mode != 1) << c.button;
        EXPECT_EQ(shownAtEnd(*session, "LevelSelectionPanel"), c.mode == 1) << c.button;
        // Plays the frames left of the 60, in which the loading panel can finish its load. The
        // trace keeps the lines of the frames stepped above.
        session->run();
        const auto scenes = loads(*session);
        if (c.loadedScene) {
            ASSERT_EQ(scenes.size(), 1u) << c.button;
            EXPECT_EQ(scenes[0]["name"], c.loadedScene);
        } else {
            EXPECT_TRUE(scenes.empty()) << c.button;
        }
    }
    // The hook alone stores the mode, no more: the button's loading panel is what loads its scene.
    auto session = prepared(R"({"scene": "menu", "frames": 4, "script": [{"frame": 1, "click": "PlayButton"},
        {"frame": 2, "call": "SoccerModeSelection.mode_btn_click", "args": [4]}]})");
    ASSERT_TRUE(session);
    session->run();
    EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt("mode"), 4);
    EXPECT_TRUE(shownAtEnd(*session, "ModeSelectionPanel"));
    EXPECT_FALSE(shownAtEnd(*session, "LevelSelectionPanel"));
}

// A player, whose screen shows no scene shortcuts, reaches every play mode from the main menu by
// taps alone, and comes back by "Menu" for the next one.
TEST(MainMenu, EveryPlayModeIsReachedFromTheMenuByTapsOnAPlayersScreen) {
    struct Leg {
        std::vector<const char*> taps;
        const char* scene;
    };
    const Leg legs[] = {{{"ModeFreeKicks"}, "swipe"},
                        {{"ModeKeeper"}, "player-keeps"},
                        {{"ModeDuel"}, "duel"},
                        {{"ModeDuelTwoPlayers"}, "duel-2p"},
                        {{"ModeCampaign", "Level1"}, "campaign"}};
    // Frames given to each leg: its taps come at the start, and the return to the menu is clicked
    // 20 frames before the end.
    constexpr int kLeg = 150;
    std::string script = R"({"frame": 1, "click": "PlayButton"})";
    // Holds the last frame used by a tap, so each tap takes ++at. The first leg plays in frames 1
    // and 2, returns by the click in frame 130, and the second presses "Play" in frame 151 and its
    // mode in 152.
    int at = 1;
    for (std::size_t i = 0; i < std::size(legs); ++i) {
        for (const char* tap : legs[i].taps)
            script += R"(, {"frame": )" + std::to_string(++at) + R"(, "click": ")" + tap + R"("})";
        // The last leg does not go back, which is why the expected list ends with the campaign and
        // not with the menu.
        if (i + 1 == std::size(legs)) break;
        at = static_cast<int>(i + 1) * kLeg;
        script += R"(, {"frame": )" + std::to_string(at - 20) + R"(, "click": "SceneButton-menu"})";
        script += R"(, {"frame": )" + std::to_string(++at) + R"(, "click": "PlayButton"})";
    }
    // The factor 5 is the number of legs. Another leg needs it raised, and its scenes added to the
    // expected list, or the run stops before that leg is played.
    auto session = prepared(R"({"scene": "menu", "tune": false, "frames": )" + std::to_string(kLeg * 5) +
                            R"(, "script": [)" + script + "]}");
    ASSERT_TRUE(session);
    std::vector<std::string> reached;
    while (session->step()) {
        const auto scenes = loads(*session);
        // loads() covers the whole trace so far, so a longer list means a new scene. Only its last
        // entry is taken, which relies on a step adding one load at most.
        if (scenes.size() <= reached.size()) continue;
        const std::string name = scenes.back()["name"];
        reached.push_back(name);
        // The shortcut check below is for the play scenes; a return to the menu is only recorded.
        if (name == "menu") continue;
        session->step(); // the new scene's first frame
        EXPECT_EQ(engine::findWidget<engine::Button>(session->world(), "SceneButton-computer-kicks"), nullptr)
            << name << ": the player's screen";
    }
    const std::vector<std::string> expected = {"swipe", "menu",    "player-keeps", "menu",    "duel",
                                               "menu",  "duel-2p", "menu",         "campaign"};
    EXPECT_EQ(reached, expected);
}

TEST(MainMenu, ALevelIsStoredBeforeItsLoadingPanelShows) {
    auto session = menuAfter({"PlayButton", "ModeCampaign", "Level4"}, 8);
    ASSERT_TRUE(session);
    session->run();
    const Lines& lines = session->trace().lines();
    const auto levels = linesWith(lines, "store", "key", "level");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["value"], 3) << "the button shows levels from 1, the key counts from 0";
    // Showing the panel is what starts the load, so the level has to be in the store by then.
    EXPECT_LT(firstAt(lines, "store", "key", "level"), firstAt(lines, "shown", "object", "LevelLoadingPanel"));
    // An index below the line count belongs to a real line, so this rules out a panel that never
    // showed.
    EXPECT_LT(firstAt(lines, "shown", "object", "LevelLoadingPanel"), lines.size());
}

TEST(MainMenu, TheLevelSelectionOffersThirtyLevelsAtLeast) {
    auto session = menuAfter({"PlayButton", "ModeCampaign"}, 4);
    ASSERT_TRUE(session);
    session->run();
    int buttons = 0;
    // Counts names made of "Level" and up to three digits, which leaves out the likes of
    // "LevelSelectionPanel". The prefix test must come first, since begin() + 5 needs at least
    // five characters. Hidden buttons count too.
    for (const auto& o : session->world().objects())
        buttons += o->name().starts_with("Level") && o->name().size() <= 8 &&
                   std::all_of(o->name().begin() + 5, o->name().end(), [](char c) { return c >= '0' && c <= '9'; });
    EXPECT_GE(buttons, 30);
    EXPECT_NE(engine::findWidget<engine::Button>(session->world(), "Level30"), nullptr) << "on the first page";
}

// Until the campaign's play scene joins the build, choosing a level stays on the menu.
TEST(MainMenu, ALevelWhoseSceneIsNotInTheBuildStaysOnTheLevelSelection) {
    auto session = menuAfter({"PlayButton", "ModeCampaign", "Level1"}, 10);
    ASSERT_TRUE(session);
    // The objects exist once the session is prepared, so the index can be changed before the click
    // in frame 3 shows the panel and its loader reads it.
    for (const auto& o : session->world().objects())
        if (o->name() == "LevelLoadingPanel") o->getComponent<game::Loader>()->sceneindex = 99;
    session->run();
    const Lines& lines = session->trace().lines();
    EXPECT_TRUE(loads(*session).empty());
    const auto errors = linesWith(lines, "log", "level", "error");
    // One error although frames follow it: the panel hides itself after the failure, and the
    // loader does not try again each frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["text"], "Scene with build index 99 is not registered.");
    EXPECT_FALSE(shownAtEnd(*session, "LevelLoadingPanel"));
    EXPECT_TRUE(shownAtEnd(*session, "LevelSelectionPanel"));
}

TEST(MainMenu, SettingsAndExitPanelsComeAndGo) {
    auto session = menuAfter({"SettingsButton", "MusicToggle", "SaveButton", "ExitButton", "ExitNoButton"}, 7);
    ASSERT_TRUE(session);
    session->run();
    const Lines& lines = session->trace().lines();
    // With a fallback of 1, a toggle that stored nothing would fail here; only a written 0 passes.
    EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt("music", 1), 0);
    EXPECT_EQ(linesWith(lines, "shown", "object", "SettingsPanel").size(), 1u);
    EXPECT_EQ(linesWith(lines, "hidden", "object", "SettingsPanel").size(), 1u);
    EXPECT_EQ(linesWith(lines, "shown", "object", "ExitPanel").size(), 1u);
    EXPECT_EQ(linesWith(lines, "hidden", "object", "ExitPanel").size(), 1u);
    EXPECT_TRUE(shownAtEnd(*session, "MainMenuPanel"));
    EXPECT_FALSE(session->world().application().quitRequested());

    // "Yes" needs a session of its own, because the first one must end with no quit requested.
    auto leaving = menuAfter({"ExitButton", "ExitYesButton"}, 4);
    ASSERT_TRUE(leaving);
    leaving->run();
    EXPECT_TRUE(leaving->world().application().quitRequested());
}

// The settings panel brings the big banner up at the bottom (centred, or at the bottom left at the
// classic pacing), below the loading screen's along the top: on every screen the game is played
// on, the big banner lies wholly on the screen, and the panel's switches, their captions and
// "Save", the one way back, stay clear of both and of each other.
TEST(MainMenu, TheSettingsStandClearOfTheirBigBanner) {
    const char* widgets[] = {"MusicCaption",    "MusicToggle",    "SFXCaption", "SFXToggle",
                             "AimGuideCaption", "AimGuideToggle", "SaveButton", "SwipeStyleButton"};
    // Each pair is the "classic" flag and the screen size, kept as JSON text because both are
    // pasted into the scenario as they stand.
    const std::vector<std::pair<const char*, const char*>> runs = {
        {"false", "[540, 960]"}, {"false", "[640, 960]"}, {"false", "[700, 394]"},
        {"false", "[960, 540]"}, {"false", "[800, 600]"}, {"true", "[540, 960]"},
        {"true", "[640, 960]"},  {"true", "[700, 394]"},  {"true", "[960, 540]"}};
    for (const auto& [pacing, screen] : runs) {
        SCOPED_TRACE(std::string(screen) + " classic " + pacing);
        // From the loading screen, whose banner along the top stays up.
        auto session =
            prepared(R"({"scene": "loading", "frames": 400, "classic": )" + std::string(pacing) + R"(, "screen": )" +
                     std::string(screen) + R"(, "script": [{"frame": 200, "click": "SettingsButton"}]})");
        ASSERT_TRUE(session);
        session->run();
        // Filled in the order of the names, so rects[i] belongs to widgets[i] in the messages
        // below.
        std::vector<engine::ScreenRect> rects;
        for (const char* name : widgets) {
            const auto* widget = engine::findWidget<engine::UiWidget>(session->world(), name);
            ASSERT_NE(widget, nullptr) << name;
            rects.push_back(widget->screenRect());
        }
        int banners = 0;
        for (const auto& object : session->world().objects()) {
            // Objects ending in "Text" are passed over, so that a banner's label is not counted as
            // a banner of its own.
            if (!object->activeInHierarchy() || !object->name().starts_with("AdBanner") ||
                object->name().ends_with("Text"))
                continue;
            ++banners;
            const engine::ScreenRect banner = object->getComponent<engine::UiWidget>()->screenRect();
            const auto width = static_cast<float>(session->world().screen().width());
            // Half a pixel of slack on each side absorbs rounding in the layout.
            EXPECT_TRUE(banner.min.x >= -0.5f && banner.min.y >= -0.5f && banner.max().x <= width + 0.5f &&
                        banner.max().y <= static_cast<float>(session->world().screen().height()) + 0.5f)
                << object->name() << " runs off the screen";
            if (std::string(pacing) == "false") {
                // Centred means equal margins: on a screen 540 wide, a banner from 110 to 430
                // leaves 110 on the left and 540 - 430 = 110 on the right.
                EXPECT_NEAR(banner.min.x, width - banner.max().x, 1.0f) << object->name() << " stands centred";
            }
            for (std::size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(overlaps(rects[i], banner)) << widgets[i] << " under " << object->name();
        }
        // Without this count the checks in the loop would pass on a screen that shows no banner at
        // all.
        EXPECT_EQ(banners, 2) << "the top banner and the big one";
        // Starting j at i + 1 compares each pair once and no widget with itself.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlaps(rects[i], rects[j])) << widgets[i] << " over " << widgets[j];
    }
}

// Upright and lying down, every screen of the menu fits on the screen, below the loading screen's
// banner along the top, and none of its buttons and captions lies over another.
TEST(MainMenu, EveryPanelFitsOnScreensOfEitherOrientation) {
    struct Panel {
        const char* name;
        std::vector<const char*> clicks;
    };
    // The clicks that lead from the main menu to each panel; the main panel is open already and
    // needs none.
    const Panel panels[] = {{"MainMenuPanel", {}},
                            {"ModeSelectionPanel", {"PlayButton"}},
                            {"LevelSelectionPanel", {"PlayButton", "ModeCampaign"}},
                            {"ExitPanel", {"ExitButton"}}};
    for (const char* screen : {"[540, 960]", "[700, 394]", "[960, 540]", "[800, 600]"}) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::string(panel.name) + " at " + screen);
            std::string script;
            // Clicks start once the menu has had time to load and then take one frame each: the
            // level selection uses 200 and 201, well within the 260 frames.
            int frame = 200;
            for (const char* click : panel.clicks) {
                if (!script.empty()) script += ',';
                script += R"({"frame": )";
                script += std::to_string(frame++);
                script += R"(, "click": ")";
                script += click;
                script += R"("})";
            }
            auto session = prepared(R"({"scene": "loading", "frames": 260, "screen": )" + std::string(screen) +
                                    R"(, "script": [)" + script + "]}");
            ASSERT_TRUE(session);
            session->run();
            engine::World& world = session->world();
            // If the clicks had not opened the panel, the loop below would find nothing to check
            // and pass, so this stops the test first.
            ASSERT_TRUE(shownAtEnd(*session, panel.name));
            const float width = static_cast<float>(world.screen().width());
            // The height loses the strip along the top that the banner takes. As y grows upwards,
            // a widget reaching into that strip has a max().y above this height.
            const float height = static_cast<float>(world.screen().height() - world.screen().topInset());
            std::vector<std::pair<std::string, engine::ScreenRect>> shown;
            for (const auto& object : world.objects()) {
                if (!object->activeInHierarchy() || !within(*object, panel.name)) continue;
                const auto* widget = object->getComponent<engine::UiWidget>();
                // Only buttons and captions have to keep apart, so fill images are left out, of
                // the edge check as well as the overlap check. Disabled widgets are left out too.
                if (!widget || !widget->isActiveAndEnabled() || object->getComponent<engine::FillImage>()) continue;
                const engine::ScreenRect rect = widget->screenRect();
                EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.max().x <= width && rect.max().y <= height)
                    << object->name() << " runs off the screen";
                // Compares with the widgets seen so far, and the current one joins the list only
                // afterwards, so each pair is tested once.
                for (const auto& [other, otherRect] : shown)
                    EXPECT_FALSE(overlaps(rect, otherRect)) << object->name() << " over " << other;
                shown.emplace_back(object->name(), rect);
            }
        }
    }
}

// "Leave the game?" covers the main menu: a press where "Play" lies under it opens nothing.
TEST(MainMenu, APanelOverTheMenuKeepsPressesFromTheButtonsItCovers) {
    // The press goes to a place on the screen and not to a button by name, so that whichever
    // widget lies on top there receives it.
    auto session = prepared(R"({"scene": "menu", "frames": 10, "script": [{"frame": 1, "click": "ExitButton"},
        {"frame": 3, "pointer": "down", "at": [320, 560]}, {"frame": 4, "pointer": "up"}]})");
    ASSERT_TRUE(session);
    const auto* play = engine::findWidget<engine::Button>(session->world(), "PlayButton");
    ASSERT_NE(play, nullptr);
    // Checked on the menu before it runs. Should the layout move "Play" away from this point, the
    // test fails here and does not pass by pressing empty ground.
    ASSERT_TRUE(play->covers({320, 560})) << "the press lands where Play lies";
    session->run();
    EXPECT_TRUE(shownAtEnd(*session, "ExitPanel"));
    EXPECT_FALSE(shownAtEnd(*session, "ModeSelectionPanel"));
}

TEST(MainMenu, OpensOnlyWebAddresses) {
    auto session =
        prepared(R"({"scene": "menu", "frames": 3, "script": [{"frame": 1, "click": "PrivacyPolicyButton"}]})");
    ASSERT_TRUE(session);
    std::vector<std::string> opened;
    // Set before the run, so the click hands its address to this list and no browser opens. The
    // lambda keeps a reference to the list, which each later openurl call shares.
    session->world().application().setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    session->run();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://"));

    game::SoccerMainMenu* menu = game::SoccerMainMenu::instance.get();
    ASSERT_NE(menu, nullptr);
    // Drops the address from the click, so the checks below see only what openurl passes on from
    // here.
    opened.clear();
    // Other schemes, a command line, a space inside an otherwise good address and a dash in front
    // of one are all turned down.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "xdg-open; rm -rf ~",
                                "https://example.org/a b", "-https://example.org", ""}) {
        const std::size_t before = session->trace().lines().size();
        menu->openurl(refused);
        const Lines& lines = session->trace().lines();
        // Each refusal leaves exactly one new line in the trace, so it is neither silent nor
        // reported twice.
        ASSERT_EQ(lines.size(), before + 1) << refused;
        EXPECT_EQ(lines.back()["event"], "log") << refused;
    }
    EXPECT_TRUE(opened.empty());
    // Plain http passes as well as https, and it also shows that the opener is still reached after
    // the refusals.
    menu->openurl("http://example.org/");
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/"});
}
