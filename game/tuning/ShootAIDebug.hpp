#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"

namespace engine {
class Slider;
class TextLabel;
} // namespace engine

namespace game {

// The computer striker's tuning panel: the side, curve level and difficulty of its kicks, who
// kicks while the AI keeps goal, the (display-only) middle and end heights, a test kick 3 s after
// the button, and where each generated path's bend fell between the striker's limits.
class ShootAIDebug : public engine::Component {
public:
    inline static engine::WorldSlot<ShootAIDebug> Instance;

    engine::Handle<engine::TextLabel> _labelCurve; // the last bend, four decimals
    engine::Handle<engine::TextLabel> _labelYMiddle;
    engine::Handle<engine::TextLabel> _labelYEnd;
    engine::Handle<engine::Slider> _sliderCurveRange; // 0 at the left limit, 1 at the right one

    void onStart() override;
    void onDestroyed() override;

    void onValueChanged_PopupShootDirection(int val);
    void onChange_CurveLevel(float val);
    void onChange_Difficulty(float val);
    void onChange_TestForceGKAI(bool val);
    void onChange_yMiddle(float val);
    void onChange_yEnd(float val);
    void OnClick_Shoot();
    void onChange_CurveRange(float val);

private:
    engine::Routine shootLater();
};

} // namespace game
