#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Slider;
class TextLabel;
struct Collision;
} // namespace engine

namespace game {

// The kick's tuning panel: the forward launch speed, the ball's start spot (distance and side)
// and the in-flight control limit, each a slider (0 to 1) with its label. The kick's change
// moments move the sliders; the sliders write the kick back. The spot sliders only store the
// spot: the ball goes there at the next new turn on the same spot. It also plays the ball's hits
// on a wall player and on the net.
//
// Build it before the ball: the kick raises its moments during its own start.
class ShootDebug : public engine::Component {
public:
    engine::Handle<engine::Slider> _sliderVelocityZ; // optional
    engine::Handle<engine::TextLabel> _labelSpeedZ;  // optional
    engine::Handle<engine::Slider> _sliderBallZ;
    engine::Handle<engine::TextLabel> _labelBallZ;
    engine::Handle<engine::Slider> _sliderBallX;
    engine::Handle<engine::TextLabel> _labelBallX;
    engine::Handle<engine::Slider> _sliderBallControlLimit;
    engine::Handle<engine::TextLabel> _labelBallControlLimit;

    void onStart() override;
    void onDestroyed() override;

    void OnChangeSpeedZ(float val);
    void OnChange_SlideSpeedZ(float val);
    void OnChangeBallZ(float) {}
    void OnChangeBallX(float) {}
    void OnChange_SliderBallZ(float val);
    void OnChange_SliderBallX(float val);
    void OnChangeBallControlLimit(float val);
    void OnChange_SliderBallControlLimit(float val);
    // The wall and net hit sounds, through the scene's sound manager when it has one.
    void OnBallCollision(const engine::Collision& collision);

    // Metres as the panel shows them: at least two whole digits, two decimals, then "m" (24 gives
    // "24.00m", -3 "-03.00m").
    static std::string metres(float value);

private:
    void showSpeed();
    void showControlLimit();
};

} // namespace game
