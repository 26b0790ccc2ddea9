/*
 * Checks the Tune button, which folds the tuning panels and development shortcuts away while the
 * play controls stay. The state is panelsOpen in UiSystem, a service of the world and not of one
 * scene, so it carries over when another scene loads. Tests on the fixture start with the panels
 * open, and those that use onAPlayersScreen() start folded. A control is looked up by name and
 * found only while it is shown, so a null result means hidden or absent. Each tap on Tune is
 * followed by a frame before the result is read.
 */
#include "FlowFixture.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelFold.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/shared/TurnReset.hpp"

namespace {

// Every tuning panel's controls and the development shortcuts, and the play controls that stay
// out of the fold.
const char* const kTuning[] = {"GKPredictFactorSlider",
                               "GKLevelSlider",
                               "GKBeGoalKeeperToggle",
                               "GKFlyDistanceSlider",
                               "GKFlyDistanceLabel",
                               "ShootSpeedSlider",
                               "ShootSpeedLabel",
                               "ShootAICurveLevelSlider",
                               "ShootAITestShotButton",
                               "GKShootButton",
                               "SceneButton-computer-kicks",
                               "SceneButton-player-keeps"};
// TuneButton belongs here: if it folded away with the rest, nothing on the screen could open the
// panels again.
const char* const kPlay[] = {"NewTurnRandomButton", "NewTurnSameButton", "TuneButton", "SceneButton-menu"};

class TuneFold : public FlowFixture {
protected:
    // Asks for the base widget type, so one call serves sliders, labels, toggles and buttons
    // alike.
    bool shown(const char* name) { return engine::findWidget<engine::UiWidget>(world(), name) != nullptr; }
    // The tuning controls must match `expected`, while the play controls must show whichever way
    // the fold stands. With true it suits only a scene that has every name in kTuning.
    void expectTuningShown(bool expected) {
        for (const char* name : kTuning)
            EXPECT_EQ(shown(name), expected) << name;
        for (const char* name : kPlay)
            EXPECT_TRUE(shown(name)) << name;
    }
    void tapTune() {
        widget<engine::Button>("TuneButton").click();
        frames(1);
    }
};

} // namespace

TEST_F(TuneFold, TheTuneButtonFoldsThePanelsAwayAndOpensThemAgain) {
    expectTuningShown(true); // a scenario run starts with them open
    tapTune();
    expectTuningShown(false);
    // The flag itself is checked as well, since the next scene to load takes its state from it.
    EXPECT_FALSE(world().service<engine::UiSystem>().panelsOpen);
    tapTune();
    expectTuningShown(true);
}

TEST_F(TuneFold, AFoldedSliderTakesNoPressAndThePressIsTheGames) {
    // The slider, its rectangle and its value are taken while it is still open, because a folded
    // slider can no longer be found by name.
    auto& slider = widget<engine::Slider>("ShootSpeedSlider");
    const engine::ScreenRect rect = slider.screenRect();
    const float before = slider.value();
    tapTune();
    // From 2 pixels inside the left end to 2 pixels inside the right end, at half height: a drag
    // that would carry an open slider across nearly its whole range.
    world().input().pressPointer(rect.min + glm::vec2(2.0f, 0.5f * rect.size.y));
    frames(1);
    // No widget holds the press, which leaves it to the game.
    EXPECT_EQ(world().service<engine::UiSystem>().pressedWidget(), nullptr);
    EXPECT_EQ(world().service<engine::UiSystem>().widgetAt(rect.min + 0.5f * rect.size), nullptr);
    world().input().movePointer(rect.max() - glm::vec2(2.0f, 0.5f * rect.size.y));
    frames(1);
    world().input().releasePointer();
    frames(1);
    EXPECT_EQ(slider.value(), before);
}

TEST_F(TuneFold, FoldedPanelsGoOnFollowingTheGame) {
    auto& turn = world().service<game::TurnReset>();
    // The goal line is toward z = 0, so -16.4 is the farther spot and -15.2 the nearer one.
    turn.run(glm::vec2(0.0f, -16.4f));
    frames(1);
    const std::string farther = widget<engine::TextLabel>("ShootSpeedLabel").text();
    tapTune();
    // The new spot comes while the label is folded. Its text is read only after reopening, when it
    // can be found again, so a label that had stopped following would still show the farther
    // spot's text.
    turn.run(glm::vec2(0.0f, -15.2f));
    frames(1);
    tapTune();
    const std::string nearer = widget<engine::TextLabel>("ShootSpeedLabel").text();
    EXPECT_NE(nearer, farther) << "the kick's speed for the nearer spot reached the folded label";
    EXPECT_EQ(nearer.back(), 'm');
}

TEST_F(TuneFold, TheNextSceneOpensItsPanelsAsThePlayerLeftThem) {
    tapTune();
    ASSERT_TRUE(world().service<engine::SceneManager>().load("computer-kicks"));
    frames(2);
    // The new scene has a fold of its own, so the hidden controls below are its work. Only the
    // hidden state can be checked with the full list here, because a scene has no shortcut to
    // itself.
    ASSERT_NE(world().findComponent<engine::PanelFold>(), nullptr);
    expectTuningShown(false);
}

TEST(TuneFoldAtStart, AWorldThatAsksForThemFoldedBuildsItsSceneFolded) {
    headless::Scenario scenario;
    scenario.scene = "player-keeps";
    scenario.frames = 10;
    headless::ScenarioSession session(scenario);
    // Set before prepare(), which builds the scene, so the panels are folded from the first frame
    // with no tap on Tune.
    session.world().service<engine::UiSystem>().panelsOpen = false;
    ASSERT_FALSE(session.prepare().has_value());
    session.step();
    engine::World& world = session.world();
    EXPECT_EQ(engine::findWidget<engine::Slider>(world, "GKFlyDistanceSlider"), nullptr);
    EXPECT_NE(engine::findWidget<engine::Button>(world, "GKMoveLeftButton"), nullptr) << "a play control";
    EXPECT_NE(engine::findWidget<engine::Button>(world, "TuneButton"), nullptr);
}

namespace {

// The fixture's shown() for tests that hold their own session.
bool shownIn(engine::World& world, const std::string& name) {
    return engine::findWidget<engine::UiWidget>(world, name) != nullptr;
}

// The scene as a player opens it (Tune folded), after its first frame; none when it cannot open.
std::unique_ptr<headless::ScenarioSession> onAPlayersScreen(const char* scene) {
    headless::Scenario scenario;
    scenario.scene = scene;
    // Far more frames than a test steps through, so the run does not end under it.
    scenario.frames = 1 << 20;
    scenario.tune = false;
    auto session = std::make_unique<headless::ScenarioSession>(scenario);
    // prepare() returns an error text on failure. The caller gets null then and has to check it
    // before using the session.
    if (auto error = session->prepare()) {
        ADD_FAILURE() << *error;
        return nullptr;
    }
    session->step();
    return session;
}

} // namespace

// On a player's screen the computer's "Shoot", the scene shortcuts and the duel's strength slider
// wait behind "Tune" in every scene that has them; "Menu" and "Tune" stay.
TEST(TuneFoldDevelopmentControls, HiddenOnAPlayersScreenAndShownByTuneInEveryScene) {
    struct Case {
        const char* scene;
        bool shootShownByTune; // false where the player keeps: the keeper's own buttons take its corner
        bool strengthSlider;
    };
    const Case cases[] = {{"swipe", true, false},
                          {"computer-kicks", true, false},
                          {"player-keeps", false, false},
                          {"duel", true, true},
                          {"duel-2p", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto opened = onAPlayersScreen(c.scene);
        ASSERT_TRUE(opened);
        headless::ScenarioSession& session = *opened;
        engine::World& world = session.world();
        std::vector<std::string> shortcuts;
        // A scene has no button to itself: "swipe" expects two shortcuts, while "duel" is not
        // among the three and expects them all.
        for (const char* other : {"swipe", "computer-kicks", "player-keeps"})
            if (std::string(other) != c.scene) shortcuts.push_back(std::string("SceneButton-") + other);
        // Guards shortcuts[0] at the end of the loop and keeps the loops over the list from
        // passing on nothing.
        ASSERT_FALSE(shortcuts.empty());

        for (const std::string& name : shortcuts)
            EXPECT_FALSE(shownIn(world, name)) << name;
        EXPECT_FALSE(shownIn(world, "GKShootButton"));
        EXPECT_FALSE(shownIn(world, "ShootAILevelSlider"));
        EXPECT_TRUE(shownIn(world, "SceneButton-menu"));

        engine::findWidget<engine::Button>(world, "TuneButton")->click();
        session.step();
        for (const std::string& name : shortcuts)
            EXPECT_TRUE(shownIn(world, name)) << name;
        EXPECT_EQ(shownIn(world, "GKShootButton"), c.shootShownByTune);
        EXPECT_EQ(shownIn(world, "ShootAILevelSlider"), c.strengthSlider);
        // Shoot and the keeper's move buttons share a corner, so exactly one of the two shows once
        // Tune is open.
        EXPECT_EQ(shownIn(world, "GKMoveLeftButton"), !c.shootShownByTune) << "a play control either way";

        // Folding again must hide what was opened, so the button works both ways and not just
        // once.
        engine::findWidget<engine::Button>(world, "TuneButton")->click();
        session.step();
        EXPECT_FALSE(shownIn(world, "GKShootButton"));
        EXPECT_FALSE(shownIn(world, "ShootAILevelSlider"));
        EXPECT_FALSE(shownIn(world, shortcuts[0]));
    }
}

// Folded, "Shoot" stays hidden when the keeper's switch hands goal to the AI, and opened it
// follows that switch again.
TEST(TuneFoldDevelopmentControls, TheKeepersSwitchAndTheFoldEachHoldShoot) {
    auto opened = onAPlayersScreen("player-keeps");
    ASSERT_TRUE(opened);
    headless::ScenarioSession& session = *opened;
    engine::World& world = session.world();
    auto& tune = *engine::findWidget<engine::Button>(world, "TuneButton");
    // The keeper's switch is itself a tuning control, so Tune has to open before the switch can be
    // found.
    tune.click();
    session.step();
    engine::findWidget<engine::Toggle>(world, "GKBeGoalKeeperToggle")->setIsOn(false);
    session.step();
    EXPECT_TRUE(shownIn(world, "GKShootButton")) << "the AI keeps: Shoot takes the corner";
    tune.click();
    session.step();
    // Two separate reasons hide the two buttons: the fold holds Shoot, and the AI in goal holds
    // the keeper's move button.
    EXPECT_FALSE(shownIn(world, "GKShootButton"));
    EXPECT_FALSE(shownIn(world, "GKMoveLeftButton"));
    tune.click();
    session.step();
    // The switch was not touched in between, so Shoot returns because the fold kept the switch's
    // choice.
    EXPECT_TRUE(shownIn(world, "GKShootButton"));
}

// A script on a player's screen taps as a player would: a tap on a folded control does nothing,
// and after "Tune" the same tap works.
TEST(TuneFoldDevelopmentControls, AScriptedTapOnAFoldedShortcutDoesNothingUntilTuneOpens) {
    const auto result = testsupport::runScenario(R"({"scene": "swipe", "frames": 8, "tune": false, "script": [
        {"frame": 2, "click": "SceneButton-player-keeps"},
        {"frame": 4, "click": "TuneButton"},
        {"frame": 5, "click": "SceneButton-player-keeps"}]})");
    // The result holds either the trace or an error text. The text is fetched only when the check
    // fails, as std::get would throw on the other kind.
    ASSERT_TRUE(std::holds_alternative<testsupport::TraceLines>(result)) << std::get<std::string>(result);
    const auto& lines = std::get<testsupport::TraceLines>(result);
    const auto scenes = testsupport::linesOf(lines, "scene");
    // One line for the opening scene and one for the shortcut that worked. Had the tap at frame 2
    // got through, the change would not have waited for frame 5.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "player-keeps");
    EXPECT_EQ(scenes[1]["frame"], 5);
    bool warned = false;
    // One warning at frame 2 is enough, whatever else the log holds.
    for (const auto& line : testsupport::linesOf(lines, "log"))
        warned |= line["frame"] == 2 && line["level"] == "warning";
    EXPECT_TRUE(warned) << "the folded tap is logged";
}
