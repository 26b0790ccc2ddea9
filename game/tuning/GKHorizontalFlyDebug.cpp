/*
 * Connects the keeper panel's widgets to the horizontal-fly component in both directions. The
 * toggle, the slider and the walking buttons call into that component, while its two change
 * events, subscribed in set-up and dropped on destruction, move the slider and switch the buttons.
 * The shoot button goes to the computer striker instead.
 */
#include "game/tuning/GKHorizontalFlyDebug.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/tuning/PanelText.hpp"

#include <algorithm>

namespace game {

void GKHorizontalFlyDebug::onSetUp() {
    share = this;
    moments::GoalKeeperHorizontalFly::EventChangeFlyDistance.add<&GKHorizontalFlyDebug::OnChangeFlyDistance>(this);
    moments::GoalKeeperHorizontalFly::EventChangeIsAIControl.add<&GKHorizontalFlyDebug::OnChangeIsAIControl>(this);
}

void GKHorizontalFlyDebug::onDestroyed() {
    moments::GoalKeeperHorizontalFly::EventChangeFlyDistance.remove<&GKHorizontalFlyDebug::OnChangeFlyDistance>(this);
    moments::GoalKeeperHorizontalFly::EventChangeIsAIControl.remove<&GKHorizontalFlyDebug::OnChangeIsAIControl>(this);
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) {
    // The toggle says that the player keeps goal, the opposite of what IsAIControl takes, so on
    // passes false.
    GoalKeeperHorizontalFly::share->IsAIControl(!val);
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
    // A slider at 0.25 gives distance 1; input outside 0 to 1 ends at 0 or 4. The label shows this
    // clamped distance, not the raw slider value.
    const float distance = std::clamp(val, 0.0f, 1.0f) * 4.0f;
    GoalKeeperHorizontalFly::share->setFlyDistanceWithoutNotify(distance);
    if (_labelGKDeltaDistance) _labelGKDeltaDistance->setText(panelText(distance));
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
    GoalKeeperHorizontalFly::share->MoveGKToLeft();
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
    GoalKeeperHorizontalFly::share->MoveGKToRight();
}

void GKHorizontalFlyDebug::OnClick_Shoot() {
    if (ShootAI* striker = ShootAI::shareAI.get()) striker->shoot();
}

void GKHorizontalFlyDebug::OnChangeFlyDistance(float val) {
    if (_sliderGKDeltaDistance) _sliderGKDeltaDistance->setValue(val);
}

void GKHorizontalFlyDebug::OnChangeIsAIControl(bool val) {
    // AI in goal: the player kicks, so the shoot button shows and the walking buttons hide.
    if (_buttonGKLeft) _buttonGKLeft->setActive(!val);
    if (_buttonGKRight) _buttonGKRight->setActive(!val);
    if (_buttonShoot) _buttonShoot->setActive(val);
}

} // namespace game
