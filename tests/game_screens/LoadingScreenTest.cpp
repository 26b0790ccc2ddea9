/*
 * Plays the loading and consent screens, partly as JSON scenarios and partly in a bare world
 * stepped by hand. The scenario tests prepare a session, run it to its end and then read two
 * results: the trace lines, whose order tells what came first, and the store. The fixture tests
 * register a screen and a slow-loading scene of their own, so that the percent text, the bar and
 * the switch can be tied to exact frame numbers.
 */
#include "ScreenRun.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/screens/Loader.hpp"

using screens_test::firstAt;
using screens_test::Lines;
using screens_test::linesWith;
using screens_test::loads;
using screens_test::prepared;

TEST(LoadingScreen, SeedsTheCoinsOnlyWhenTheKeyIsAbsent) {
    struct Case {
        const char* store;
        int coins;
        bool written;
    };
    // A stored 0 must survive, whether number or text: what counts is that the key is there, not
    // its value. The last row holds another key only, so the coins are still seeded.
    const Case cases[] = {{"{}", 50, true},
                          {R"({"coins": 0})", 0, false},
                          {R"({"coins": "0"})", 0, false},
                          {R"({"coins": 1234})", 1234, false},
                          {R"({"level": 3})", 50, true}};
    for (const Case& c : cases) {
        auto session = prepared(std::string(R"({"scene": "loading", "frames": 2, "store": )") + c.store + "}");
        ASSERT_TRUE(session);
        session->run();
        const auto& store = session->world().service<engine::StoreService>().store();
        // The fallback of -1 matches no row, so a key that is missing after the run cannot pass
        // for a stored 0.
        EXPECT_EQ(store.getInt("coins", -1), c.coins) << c.store;
        EXPECT_EQ(linesWith(session->trace().lines(), "store", "key", "coins").size(), c.written ? 1u : 0u) << c.store;
    }
}

TEST(LoadingScreen, AScenarioStoreTakesOnlyWholeNumbersOrTheirDecimalText) {
    // Each text breaks the rule in its own way, among them a trailing letter, a lone sign, a
    // leading space and a fraction. 2147483648 is one more than a 32-bit int holds.
    for (const char* refused :
         {R"("5x")", R"("")", R"("-")", R"(" 5")", R"("1.5")", R"("2147483648")", R"("99999999999")"}) {
        auto parsed = headless::parseScenario(
            std::string(R"({"scene": "loading", "frames": 1, "store": {"coins": )") + refused + "}}", "s.json");
        ASSERT_TRUE(std::holds_alternative<headless::ScenarioError>(parsed)) << refused;
        EXPECT_NE(std::get<headless::ScenarioError>(parsed).message.find("store.coins: expected a whole number"),
                  std::string::npos)
            << std::get<headless::ScenarioError>(parsed).message;
    }
    // The lowest 32-bit value is still accepted as text, so the minus sign and the lower bound are
    // covered too.
    auto session = prepared(R"({"scene": "loading", "frames": 1, "store": {"mode": "-2147483648"}})");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt("mode"), -2147483648);
}

TEST(LoadingScreen, MovesOnToTheMainMenuBehindItsBar) {
    auto session = prepared(R"({"scene": "loading", "frames": 20})");
    ASSERT_TRUE(session);
    session->run();
    const Lines& lines = session->trace().lines();
    const auto scenes = loads(*session);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "menu");
    // The menu's two preparation steps show before the switch.
    EXPECT_LT(firstAt(lines, "text", "value", "45%"), firstAt(lines, "scene", "name", "menu"));
    EXPECT_LT(firstAt(lines, "text", "value", "90%"), firstAt(lines, "scene", "name", "menu"));
}

TEST(LoadingScreen, ThePrivacyNoticeIsAcknowledgedInTheStore) {
    auto session = prepared(R"({"scene": "loading", "frames": 3,
        "script": [{"frame": 1, "click": "PrivacyButton"}]})");
    ASSERT_TRUE(session);
    session->run();
    const Lines& lines = session->trace().lines();
    EXPECT_EQ(session->world().service<engine::StoreService>().store().getInt("privacy"), 1);
    EXPECT_EQ(linesWith(lines, "shown", "object", "PrivacyPanel").size(), 1u);
    EXPECT_EQ(linesWith(lines, "hidden", "object", "LoadingPanel").size(), 1u);
    EXPECT_TRUE(loads(*session).empty()) << "the notice ends the load behind it";
}

namespace {

// A screen whose loading panel loads a scene of 100 preparation steps: after k of them the load
// reports 0.009 k.
struct LoaderFixture : ::testing::Test {
    // The world must be declared before the reference below it, since members are initialised in
    // this order and the reference comes out of the world.
    engine::World world;
    engine::SceneManager& scenes = world.service<engine::SceneManager>();
    // Inside the fixture's tests this counter hides the imported function of the same name.
    int prepared = 0;

    LoaderFixture() {
        scenes.registerScene(0, "screen", [](engine::World& w) {
            auto& panel = w.createObject("Panel");
            auto& percent = w.createObject("Percent", &panel).addComponent<engine::TextLabel>();
            auto& bar = w.createObject("Bar", &panel).addComponent<engine::FillImage>();
            bar.setFillAmount(0.0f);
            auto& loader = panel.addComponent<game::Loader>();
            loader.percentText = &percent;
            loader.loadingBar = &bar;
            loader.sceneindex = 1;
        });
        // The vector holds a hundred copies of one lambda, all raising the same counter, so a
        // finished load leaves it at exactly 100.
        std::vector<engine::SceneManager::PreparationStep> steps(100, [this](engine::World&) { ++prepared; });
        scenes.registerScene(
            1, "next", [](engine::World& w) { w.createObject("Next"); }, steps);
        scenes.activateNow(0);
    }
    std::string percent() const { return engine::findWidget<engine::TextLabel>(world, "Percent")->text(); }
};

} // namespace

TEST_F(LoaderFixture, ShowsTheWholePercentAndHoldsTheSwitchUntilNinety) {
    // Every text the label takes, with the frame it took it in.
    std::vector<std::pair<int, std::string>> shown;
    // Declared outside the loop because the subscriber below reads it by reference to stamp each
    // text.
    int frame = 0;
    const auto token = world.service<engine::UiSystem>().textChanged.subscribe(
        [&](engine::TextLabel& label) { shown.emplace_back(frame, label.text()); });
    int switchedAt = 0;
    std::vector<float> fills; // the bar at the end of frames 1, 2, ...
    for (frame = 1; frame <= 200 && scenes.activeScene()->index == 0; ++frame) {
        world.frame(1.0f / 60.0f);
        if (scenes.activeScene()->index == 1) switchedAt = frame;
        if (switchedAt == 0) fills.push_back(engine::findWidget<engine::FillImage>(world, "Bar")->fillAmount());
    }
    // The subscriber refers to locals of this test, so it goes before the first ASSERT that could
    // return early.
    world.service<engine::UiSystem>().textChanged.unsubscribe(token);
    ASSERT_NE(switchedAt, 0) << "the load never switched";
    EXPECT_EQ(prepared, 100);
    const auto frameOf = [&](const std::string& text) {
        for (const auto& [at, value] : shown)
            if (value == text) return at;
        return -1;
    };
    // Frame 2 begins the load; the end of each frame after that runs one step (0.009 each).
    EXPECT_EQ(frameOf("0%"), 2);
    // Frame f shows f - 2 finished steps: frame 52 has 50 of them, and 50 x 0.009 is 0.45.
    EXPECT_EQ(frameOf("45%"), 52);
    // Frame 53 has 51 steps, 0.459, and keeps the old text; frame 54 has 52, 0.468, and is the
    // first to read 46%.
    EXPECT_EQ(frameOf("46%"), 54) << "0.459 reads 45%: truncated, not rounded";
    EXPECT_EQ(frameOf("89%"), 101) << "0.891, truncated";
    // 0.9 is shown, and only then is the switch let through, at the end of that frame.
    EXPECT_EQ(frameOf("90%"), 102);
    EXPECT_EQ(switchedAt, 102);
    EXPECT_EQ(shown.back().second, "90%");
    // The bar is read only while the first scene is active, so the switch in frame 102 leaves 101
    // entries, and fills[n - 1] belongs to frame n.
    ASSERT_EQ(fills.size(), 101u);
    EXPECT_FLOAT_EQ(fills[51], 0.45f) << "frame 52";
    EXPECT_FLOAT_EQ(fills[100], 0.891f) << "frame 101";
}

TEST_F(LoaderFixture, AnUnknownSceneIsLoggedOnceAndThePanelHides) {
    std::vector<std::string> logged;
    const int sink = engine::Log::addSink([&](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    // The panel is the first object the scene creates, hence front(). No frame has run yet, so the
    // loader has not started on scene 1.
    world.objects().front()->getComponent<game::Loader>()->sceneindex = 99;
    for (int i = 0; i < 5; ++i)
        world.frame(1.0f / 60.0f);
    engine::Log::removeSink(sink);
    // Comparing the whole vector checks the count along with the text: five frames, one message.
    EXPECT_EQ(logged, std::vector<std::string>{"Scene with build index 99 is not registered."});
    EXPECT_EQ(scenes.activeScene()->index, 0);
    EXPECT_FALSE(world.objects().front()->activeSelf());
    // Shown again, it tries again: the scene may have joined the build since.
    world.objects().front()->getComponent<game::Loader>()->sceneindex = 1;
    world.objects().front()->setActive(true);
    // A full load took 102 frames in the test above, so 105 leaves only a small margin.
    for (int i = 0; i < 105 && scenes.activeScene()->index == 0; ++i)
        world.frame(1.0f / 60.0f);
    EXPECT_EQ(scenes.activeScene()->index, 1);
}

TEST(ConsentScene, HandsOffToTheLoadingScreenAfterFiveRealSeconds) {
    // Half-second frames: game time is capped at 0.2 s a frame, real time is not.
    auto session = prepared(R"({"scene": "consent", "classic": true, "frame": 0.5, "frames": 14})");
    ASSERT_TRUE(session);
    session->run();
    const auto scenes = loads(*session);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]["name"], "loading");
    EXPECT_EQ(scenes[0]["index"], 1);
    // The scene started in frame 0, at 0.5 s of real time; the first frame 5 s on switches.
    const double waited = scenes[0]["real"].get<double>() - 0.5;
    EXPECT_GE(waited, 5.0);
    // The upper bound allows less than one more half-second frame, so the switch must come in the
    // first frame that is due.
    EXPECT_LT(waited, 5.5);
}
