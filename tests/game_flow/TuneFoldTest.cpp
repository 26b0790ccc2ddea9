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

// Every tuning panel's controls, and the play controls that stay out of the fold.
const char* const kTuning[] = {"GKPredictFactorSlider", "GKLevelSlider",           "GKBeGoalKeeperToggle",
                               "GKFlyDistanceSlider",   "GKFlyDistanceLabel",      "ShootSpeedSlider",
                               "ShootSpeedLabel",       "ShootAICurveLevelSlider", "ShootAITestShotButton"};
const char* const kPlay[] = {"GKShootButton", "NewTurnRandomButton", "NewTurnSameButton", "TuneButton"};

class TuneFold : public FlowFixture {
protected:
    bool shown(const char* name) { return engine::findWidget<engine::UiWidget>(world(), name) != nullptr; }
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
    EXPECT_FALSE(world().service<engine::UiSystem>().panelsOpen);
    tapTune();
    expectTuningShown(true);
}

TEST_F(TuneFold, AFoldedSliderTakesNoPressAndThePressIsTheGames) {
    auto& slider = widget<engine::Slider>("ShootSpeedSlider");
    const engine::ScreenRect rect = slider.screenRect();
    const float before = slider.value();
    tapTune();
    world().input().pressPointer(rect.min + glm::vec2(2.0f, 0.5f * rect.size.y));
    frames(1);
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
    turn.run(glm::vec2(0.0f, -16.4f));
    frames(1);
    const std::string farther = widget<engine::TextLabel>("ShootSpeedLabel").text();
    tapTune();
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
    ASSERT_NE(world().findComponent<engine::PanelFold>(), nullptr);
    expectTuningShown(false);
}

TEST(TuneFoldAtStart, AWorldThatAsksForThemFoldedBuildsItsSceneFolded) {
    headless::Scenario scenario;
    scenario.scene = "player-keeps";
    scenario.frames = 10;
    headless::ScenarioSession session(scenario);
    session.world().service<engine::UiSystem>().panelsOpen = false;
    ASSERT_FALSE(session.prepare().has_value());
    session.step();
    engine::World& world = session.world();
    EXPECT_EQ(engine::findWidget<engine::Slider>(world, "GKFlyDistanceSlider"), nullptr);
    EXPECT_NE(engine::findWidget<engine::Button>(world, "GKMoveLeftButton"), nullptr) << "a play control";
    EXPECT_NE(engine::findWidget<engine::Button>(world, "TuneButton"), nullptr);
}
