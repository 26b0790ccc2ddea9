/*
 * Lays out four slider rows and connects them to one ShootDebug component, which does the work
 * behind them. Each row is built first and returned as a pair of pointers; the component then
 * receives those pointers and is subscribed to the sliders' changes.
 */
#include "scenes/parts/KickPanelBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/tuning/ShootDebug.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

// The two widgets of a row that change later; the caption is fixed and isn't kept.
struct Row {
    engine::Slider* slider;
    engine::TextLabel* label;
};

// Caption, slider and value on one line, right-aligned like the striker panel's rows.
Row addRow(engine::World& world, engine::SceneObject& panel, const char* caption, const char* captionName,
           const char* sliderName, const char* labelName, float y) {
    addLabel(world, panel, captionName, kTopRight, {-236, y}, {60, 26}, caption, engine::TextAlignment::MiddleLeft);
    // The slider is 22 high in a row of 26, so it sits (26 - 22) / 2 = 2 lower to stay in the
    // middle.
    auto& slider =
        addWidget<engine::Slider>(world, panel, sliderName, kTopRight, {-100, y - 2}, {130, 22}, 0.0f, 1.0f, 0.0f);
    auto& label =
        addLabel(world, panel, labelName, kTopRight, {-12, y}, {80, 26}, "", engine::TextAlignment::MiddleRight);
    return {&slider, &label};
}

} // namespace

game::ShootDebug& buildKickPanel(engine::World& world) {
    auto& panel = world.createObject("ShootDebugPanel");
    panel.setTag("Panel");
    // Rows are 32 apart (-220, -252, -284, -316), which leaves 6 between rows 26 high.
    const Row speed = addRow(world, panel, "Speed", "ShootSpeedCaption", "ShootSpeedSlider", "ShootSpeedLabel", -220);
    const Row distance =
        addRow(world, panel, "Dist", "ShootDistanceCaption", "ShootDistanceSlider", "ShootDistanceLabel", -252);
    const Row side = addRow(world, panel, "Side", "ShootSideCaption", "ShootSideSlider", "ShootSideLabel", -284);
    const Row limit = addRow(world, panel, "Limit", "ShootControlLimitCaption", "ShootControlLimitSlider",
                             "ShootControlLimitLabel", -316);

    auto& debug = panel.addComponent<game::ShootDebug>();
    // The widget pointers are set before the handlers are added, so no handler can run while they
    // are unset.
    debug._sliderVelocityZ = speed.slider;
    debug._labelSpeedZ = speed.label;
    debug._sliderBallZ = distance.slider;
    debug._labelBallZ = distance.label;
    debug._sliderBallX = side.slider;
    debug._labelBallX = side.label;
    debug._sliderBallControlLimit = limit.slider;
    debug._labelBallControlLimit = limit.label;
    speed.slider->onValueChanged.add<&game::ShootDebug::OnChange_SlideSpeedZ>(&debug);
    distance.slider->onValueChanged.add<&game::ShootDebug::OnChange_SliderBallZ>(&debug);
    side.slider->onValueChanged.add<&game::ShootDebug::OnChange_SliderBallX>(&debug);
    limit.slider->onValueChanged.add<&game::ShootDebug::OnChange_SliderBallControlLimit>(&debug);
    return debug;
}

} // namespace scenes
