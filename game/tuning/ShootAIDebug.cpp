/*
 * Passes the striker panel's input straight into the shared ShootAI's tunables, where later kicks
 * find it. In the other direction, the striker's curve-range event brings back the bend of a
 * generated path, which is shown as a slider position and a number. The test kick runs as a
 * routine, so the panel stays usable during its wait.
 */
#include "game/tuning/ShootAIDebug.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/tuning/PanelText.hpp"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

void ShootAIDebug::onStart() {
    Instance = this;
    moments::ShootAI::EventChangeCurveRange.add<&ShootAIDebug::onChange_CurveRange>(this);
}

void ShootAIDebug::onDestroyed() {
    moments::ShootAI::EventChangeCurveRange.remove<&ShootAIDebug::onChange_CurveRange>(this);
}

void ShootAIDebug::onValueChanged_PopupShootDirection(int val) {
    // Entry 0 is left and 1 is right; every other index means both sides.
    ShootAI::shareAI->_shootDirection = val == 0 ? Direction::Left : val == 1 ? Direction::Right : Direction::Both;
}

void ShootAIDebug::onChange_CurveLevel(float val) {
    ShootAI::shareAI->_curveLevel = val;
}

void ShootAIDebug::onChange_Difficulty(float val) {
    ShootAI::shareAI->_difficulty = val;
}

void ShootAIDebug::onChange_TestForceGKAI(bool val) {
    ShootAI::shareAI->willBeShootByUser = val;
}

void ShootAIDebug::onChange_yMiddle(float val) {
    ShootAI& striker = *ShootAI::shareAI;
    // Maps the slider onto 0.145 to 4.3, so 0.5 gives 2.2225.
    striker.yMiddle = 0.145f + 4.155f * clamp01(val);
    if (_labelYMiddle) _labelYMiddle->setText(panelText(striker.yMiddle));
}

void ShootAIDebug::onChange_yEnd(float val) {
    ShootAI& striker = *ShootAI::shareAI;
    // The same mapping with a lower top: 0.145 to 3.5.
    striker.yEnd = 0.145f + 3.355f * clamp01(val);
    if (_labelYEnd) _labelYEnd->setText(panelText(striker.yEnd));
}

void ShootAIDebug::OnClick_Shoot() {
    // Each press its own wait, so two quick presses make two kicks.
    startRoutine(shootLater());
}

engine::Routine ShootAIDebug::shootLater() {
    co_await engine::gameSeconds(3.0);
    // The striker is looked up after the wait, not before it, because it may have gone in those
    // three seconds.
    if (ShootAI* striker = ShootAI::shareAI.get()) striker->shoot();
}

void ShootAIDebug::onChange_CurveRange(float val) {
    if (!_sliderCurveRange) return;
    const ShootAI& striker = *ShootAI::shareAI;
    // The bend's share of the way from left limit to right: with limits -2 and 2, a bend of 1
    // gives 0.75. The limits read here must belong to the same path as val.
    _sliderCurveRange->setValue((val - striker._maxLeft) / (striker._maxRight - striker._maxLeft));
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(val));
    if (_labelCurve) _labelCurve->setText(text);
}

} // namespace game
