/*
 * Lays out the computer striker's tuning panel and connects it to a ShootAIDebug component. The
 * striker is only read here, to give the widgets their starting values; later changes travel from
 * a widget's event to a handler of the debug component. All widgets are built first, then the
 * component receives the labels and the slider it needs, and the handlers are connected last.
 */
#include "scenes/parts/StrikerPanelBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/tuning/PanelText.hpp"
#include "game/tuning/ShootAIDebug.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <vector>

namespace scenes {

namespace {

// The slider positions that show the striker's heights (the panel's own mappings, inverted).
float middleSlider(float yMiddle) {
    // Inverts yMiddle = 0.145 + 4.155 * slider, so 0.145 gives 0, 2.2225 gives 0.5 and 4.3 gives
    // 1. Nothing is clamped here: a height beyond those ends gives a position outside 0 to 1.
    // Change the numbers only together with the panel's mapping, or the slider will start at a
    // place that stands for another height.
    return (yMiddle - 0.145f) / 4.155f;
}
float endSlider(float yEnd) {
    // The same inversion with a smaller span: 0.145 gives 0 and 3.5 gives 1.
    return (yEnd - 0.145f) / 3.355f;
}

} // namespace

game::ShootAIDebug& buildStrikerPanel(engine::World& world, const game::ShootAI& striker) {
    auto& panel = world.createObject("ShootAIDebugPanel");
    panel.setTag("Panel");
    const auto left = engine::TextAlignment::MiddleLeft;
    const auto right = engine::TextAlignment::MiddleRight;

    // Rows on the left step down by 32, from -192 to -288, with captions at x 12 and controls at x
    // 112. Sliders sit 2 lower than their captions, being 22 high instead of 26.
    addLabel(world, panel, "ShootAIDirectionCaption", kTopLeft, {12, -192}, {100, 26}, "Side", left);
    auto& side = addWidget<engine::Dropdown>(world, panel, "ShootAIDirectionDropdown", kTopLeft, {112, -192}, {110, 26},
                                             std::vector<std::string>{"Left", "Right", "Both"});
    // The enumeration's number is used as the list index, so "Left", "Right", "Both" must stay in
    // the order of the direction's values 0, 1 and 2.
    side.setValue(static_cast<int>(striker._shootDirection));
    addLabel(world, panel, "ShootAICurveLevelCaption", kTopLeft, {12, -224}, {100, 26}, "Curve", left);
    auto& curve = addWidget<engine::Slider>(world, panel, "ShootAICurveLevelSlider", kTopLeft, {112, -226}, {140, 22},
                                            0.0f, 1.0f, striker._curveLevel);
    addLabel(world, panel, "ShootAIDifficultyCaption", kTopLeft, {12, -256}, {100, 26}, "Difficulty", left);
    auto& difficulty = addWidget<engine::Slider>(world, panel, "ShootAIDifficultySlider", kTopLeft, {112, -258},
                                                 {140, 22}, 0.0f, 1.0f, striker._difficulty);
    addLabel(world, panel, "ShootAIByUserCaption", kTopLeft, {12, -288}, {100, 26}, "By user", left);
    auto& byUser = addWidget<engine::Toggle>(world, panel, "ShootAIByUserToggle", kTopLeft, {112, -288}, {28, 26},
                                             striker.willBeShootByUser);

    // The right side keeps the same step of 32, each row holding a caption, a slider and a value
    // label, placed from the right edge.
    addLabel(world, panel, "ShootAIYMiddleCaption", kTopRight, {-242, -120}, {60, 26}, "Mid", left);
    // The label shows the height itself, while its slider holds the 0 to 1 position computed from
    // it.
    auto& middleLabel = addLabel(world, panel, "ShootAIYMiddleLabel", kTopRight, {-12, -120}, {74, 26},
                                 game::panelText(striker.yMiddle), right);
    auto& middle = addWidget<engine::Slider>(world, panel, "ShootAIYMiddleSlider", kTopRight, {-90, -122}, {140, 22},
                                             0.0f, 1.0f, middleSlider(striker.yMiddle));
    addLabel(world, panel, "ShootAIYEndCaption", kTopRight, {-242, -152}, {60, 26}, "End", left);
    auto& endLabel = addLabel(world, panel, "ShootAIYEndLabel", kTopRight, {-12, -152}, {74, 26},
                              game::panelText(striker.yEnd), right);
    auto& end = addWidget<engine::Slider>(world, panel, "ShootAIYEndSlider", kTopRight, {-90, -154}, {140, 22}, 0.0f,
                                          1.0f, endSlider(striker.yEnd));
    addLabel(world, panel, "ShootAICurveRangeCaption", kTopRight, {-242, -184}, {60, 26}, "Bend", left);
    // Starts empty, with its slider at the centre, because no path has been measured when the
    // panel is built.
    auto& bendLabel = addLabel(world, panel, "ShootAICurveLabel", kTopRight, {-12, -184}, {74, 26}, "", right);
    // Shows each path's bend; nothing listens to it.
    auto& bend = addWidget<engine::Slider>(world, panel, "ShootAICurveRangeSlider", kTopRight, {-90, -186}, {140, 22},
                                           0.0f, 1.0f, 0.5f);
    auto& testShot = addWidget<engine::Button>(world, panel, "ShootAITestShotButton", kBottomLeft, {16, 100}, {140, 50},
                                               "Test shot");

    auto& debug = panel.addComponent<game::ShootAIDebug>();
    // These must be set before the handlers below are connected, so that the component has its
    // labels by the time an event reaches it.
    debug._labelCurve = &bendLabel;
    debug._labelYMiddle = &middleLabel;
    debug._labelYEnd = &endLabel;
    debug._sliderCurveRange = &bend;
    // Connected after the widgets have their starting values, so filling the panel does not call
    // back into the debug component.
    side.onValueChanged.add<&game::ShootAIDebug::onValueChanged_PopupShootDirection>(&debug);
    curve.onValueChanged.add<&game::ShootAIDebug::onChange_CurveLevel>(&debug);
    difficulty.onValueChanged.add<&game::ShootAIDebug::onChange_Difficulty>(&debug);
    byUser.onValueChanged.add<&game::ShootAIDebug::onChange_TestForceGKAI>(&debug);
    middle.onValueChanged.add<&game::ShootAIDebug::onChange_yMiddle>(&debug);
    end.onValueChanged.add<&game::ShootAIDebug::onChange_yEnd>(&debug);
    testShot.onClick.add<&game::ShootAIDebug::OnClick_Shoot>(&debug);
    return debug;
}

} // namespace scenes
