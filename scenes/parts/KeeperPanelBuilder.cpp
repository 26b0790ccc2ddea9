#include "scenes/parts/KeeperPanelBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/KeeperScreenButtons.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/tuning/GKDebug.hpp"
#include "game/tuning/GKHorizontalFlyDebug.hpp"
#include "game/tuning/PanelText.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

game::GKDebug& buildTuningPanel(engine::World& world) {
    auto& panel = world.createObject("GKDebugPanel");
    panel.setTag("Panel");
    const auto left = engine::TextAlignment::MiddleLeft;
    // The keeper's own default factor; the panel's start resets it to 1.
    const float factor = game::GoalKeeper::kDefaultPredictFactor;

    addLabel(world, panel, "GKPredictFactorCaption", kTopLeft, {12, -64}, {100, 28}, "Predict", left);
    auto& factorLabel =
        addLabel(world, panel, "GKPredictFactorLabel", kTopLeft, {112, -64}, {60, 28}, game::panelText(factor), left);
    auto& factorSlider = addWidget<engine::Slider>(world, panel, "GKPredictFactorSlider", kTopLeft, {12, -96},
                                                   {180, 24}, 0.0f, 1.0f, (factor - 1.0f) / 19.0f);
    addLabel(world, panel, "GKLevelCaption", kTopLeft, {12, -128}, {100, 28}, "Level", left);
    auto& levelLabel = addLabel(world, panel, "GKLevelLabel", kTopLeft, {112, -128}, {60, 28}, "0", left);
    auto& levelSlider =
        addWidget<engine::Slider>(world, panel, "GKLevelSlider", kTopLeft, {12, -160}, {180, 24}, 0.0f, 1.0f, 0.0f);

    auto& debug = panel.addComponent<game::GKDebug>();
    debug._labelPredictFactor = &factorLabel;
    debug._sliderPredictFactor = &factorSlider;
    debug._labelLevelGK = &levelLabel;
    debug._sliderLevelGK = &levelSlider;
    factorSlider.onValueChanged.add<&game::GKDebug::onValueChange_PredictFactor>(&debug);
    levelSlider.onValueChanged.add<&game::GKDebug::onValueChanged_LevelGK>(&debug);
    return debug;
}

game::GKHorizontalFlyDebug& buildControlPanel(engine::World& world, bool playerKeeps) {
    auto& panel = world.createObject("GKControlPanel");
    panel.setTag("Panel");
    const auto right = engine::TextAlignment::MiddleRight;

    auto& toggle =
        addWidget<engine::Toggle>(world, panel, "GKBeGoalKeeperToggle", kTopRight, {-12, -12}, {40, 28}, playerKeeps);
    addLabel(world, panel, "GKBeGoalKeeperCaption", kTopRight, {-56, -12}, {160, 28}, "Be goalkeeper", right);
    addLabel(world, panel, "GKFlyDistanceCaption", kTopRight, {-76, -44}, {100, 28}, "Fly", right);
    // Both follow the lateral movement's first fly distance, set when it starts.
    auto& flyLabel = addLabel(world, panel, "GKFlyDistanceLabel", kTopRight, {-12, -44}, {60, 28}, "", right);
    auto& flySlider = addWidget<engine::Slider>(world, panel, "GKFlyDistanceSlider", kTopRight, {-12, -76}, {180, 24},
                                                0.0f, 1.0f, 0.0f);
    auto& moveLeft =
        addWidget<engine::Button>(world, panel, "GKMoveLeftButton", kBottomLeft, {16, 16}, {140, 70}, "Left");
    auto& moveRight =
        addWidget<engine::Button>(world, panel, "GKMoveRightButton", kBottomRight, {-16, 16}, {140, 70}, "Right");
    // Shown only while the walking buttons are hidden, so it can share their corner. A computer
    // kick that counts against the player is a tuning control: its slot is what "Tune" folds,
    // while the keeper's control shows and hides the button itself.
    auto& shootSlot = world.createObject("GKShootSlot", &panel);
    auto& shoot =
        addWidget<engine::Button>(world, shootSlot, "GKShootButton", kBottomRight, {-16, 16}, {140, 70}, "Shoot");
    // The AI keeps goal from the first frame on, so the walking buttons start hidden.
    moveLeft.sceneObject().setActive(false);
    moveRight.sceneObject().setActive(false);

    auto& control = panel.addComponent<game::GKHorizontalFlyDebug>();
    control._sliderGKDeltaDistance = &flySlider;
    control._labelGKDeltaDistance = &flyLabel;
    control._buttonGKLeft = &moveLeft.sceneObject();
    control._buttonGKRight = &moveRight.sceneObject();
    control._buttonShoot = &shoot.sceneObject();
    toggle.onValueChanged.add<&game::GKHorizontalFlyDebug::OnToggle_BeGoalKeeper>(&control);
    flySlider.onValueChanged.add<&game::GKHorizontalFlyDebug::onValueChange_GKDeltaDistance>(&control);
    // The walk stops in the first frame without a touch, so the buttons act every frame they are
    // held; each walks toward its own side of the screen in the view shown.
    auto& screenButtons = panel.addComponent<game::KeeperScreenButtons>();
    screenButtons._control = &control;
    moveLeft.onHeld.add<&game::KeeperScreenButtons::OnHeld_ScreenLeft>(&screenButtons);
    moveRight.onHeld.add<&game::KeeperScreenButtons::OnHeld_ScreenRight>(&screenButtons);
    shoot.onClick.add<&game::GKHorizontalFlyDebug::OnClick_Shoot>(&control);
    return control;
}

} // namespace

KeeperPanels buildKeeperPanels(engine::World& world, bool playerKeeps) {
    game::GKDebug& tuning = buildTuningPanel(world);
    return {&tuning, &buildControlPanel(world, playerKeeps)};
}

} // namespace scenes
