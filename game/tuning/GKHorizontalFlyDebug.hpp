#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"

namespace engine {
class SceneObject;
class Slider;
class TextLabel;
} // namespace engine

namespace game {

// The keeper-control panel: the be-goalkeeper toggle, the fly-distance slider and its label, the
// left and right buttons that walk a player-controlled keeper, and the shoot button. The buttons
// are shown or hidden by who keeps goal.
class GKHorizontalFlyDebug : public engine::Component {
public:
    inline static engine::WorldSlot<GKHorizontalFlyDebug> share;

    engine::Handle<engine::Slider> _sliderGKDeltaDistance; // 0 to 1 spans fly distances 0 to 4
    engine::Handle<engine::TextLabel> _labelGKDeltaDistance;
    engine::Handle<engine::SceneObject> _buttonGKLeft;
    engine::Handle<engine::SceneObject> _buttonGKRight;
    engine::Handle<engine::SceneObject> _buttonShoot;

    void onSetUp() override;
    void onDestroyed() override;

    void OnToggle_BeGoalKeeper(bool val);
    void onValueChange_GKDeltaDistance(float val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();
    // The computer kicks from the ball's spot with the striker's own side, curve and difficulty.
    void OnClick_Shoot();
    void OnChangeFlyDistance(float val);
    void OnChangeIsAIControl(bool val);
};

} // namespace game
