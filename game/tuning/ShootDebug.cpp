/*
 * Keeps the kick's tuning values and the panel's sliders and labels in step. Slider callbacks turn
 * a 0 to 1 share into the kick's own units and store it, then refresh the label from what the kick
 * now holds; change events from the kick take the reverse path. Subscriptions last from start to
 * destruction. The ball's collision event is handled here too, choosing a sound by the tag of the
 * object hit.
 */
#include "game/tuning/ShootDebug.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/tuning/PanelText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The whole-number part, as the kick stores a spot picked on the panel.
float wholePart(float v) {
    // The cast cuts toward zero, so 3.7 gives 3 and -3.7 gives -3.
    return static_cast<float>(static_cast<int>(v));
}

} // namespace

void ShootDebug::onStart() {
    moments::Shoot::EventChangeSpeedZ.add<&ShootDebug::OnChangeSpeedZ>(this);
    moments::Shoot::EventChangeBallZ.add<&ShootDebug::OnChangeBallZ>(this);
    moments::Shoot::EventChangeBallX.add<&ShootDebug::OnChangeBallX>(this);
    moments::Shoot::EventChangeBallLimit.add<&ShootDebug::OnChangeBallControlLimit>(this);
    moments::Shoot::EventOnCollisionEnter.add<&ShootDebug::OnBallCollision>(this);
    // Both spot sliders begin in the middle of their ranges.
    if (_sliderBallZ) _sliderBallZ->setValue(0.5f);
    if (_sliderBallX) _sliderBallX->setValue(0.5f);
}

void ShootDebug::onDestroyed() {
    moments::Shoot::EventChangeSpeedZ.remove<&ShootDebug::OnChangeSpeedZ>(this);
    moments::Shoot::EventChangeBallZ.remove<&ShootDebug::OnChangeBallZ>(this);
    moments::Shoot::EventChangeBallX.remove<&ShootDebug::OnChangeBallX>(this);
    moments::Shoot::EventChangeBallLimit.remove<&ShootDebug::OnChangeBallControlLimit>(this);
    moments::Shoot::EventOnCollisionEnter.remove<&ShootDebug::OnBallCollision>(this);
}

std::string ShootDebug::metres(float value) {
    char digits[64];
    // Width 5 counts the point and both decimals, so 3 becomes "03.00". The sign is left out here
    // and added below, because a minus would use up one of the five places.
    std::snprintf(digits, sizeof digits, "%05.2f", static_cast<double>(std::fabs(value)));
    const std::string text(digits);
    // A value that rounds to zero shows no sign.
    return (value < 0.0f && text != "00.00" ? "-" : "") + text + "m";
}

// The mirrored values move the sliders quietly: a slider's own callback would write the value
// back into the kick through a round trip that need not give the same float.
void ShootDebug::OnChangeSpeedZ(float val) {
    const Shoot& kick = *Shoot::share;
    // The inverse of the mapping in OnChange_SlideSpeedZ: with speeds from 20 to 40, 30 puts the
    // slider at 0.5.
    if (_sliderVelocityZ)
        _sliderVelocityZ->setValueWithoutNotify((val - kick._speedMin) / (kick._speedMax - kick._speedMin));
    showSpeed();
}

void ShootDebug::OnChange_SlideSpeedZ(float val) {
    Shoot& kick = *Shoot::share;
    kick._zVelocity = kick._speedMin + clamp01(val) * (kick._speedMax - kick._speedMin);
    showSpeed();
}

// Reads the speed from the kick rather than from a parameter, so the kick must already hold the
// new value when this runs.
void ShootDebug::showSpeed() {
    if (_labelSpeedZ) _labelSpeedZ->setText(metres(Shoot::share->_zVelocity));
}

void ShootDebug::OnChange_SliderBallZ(float val) {
    Shoot& kick = *Shoot::share;
    if (val == 0.0f) {
        // The slider's zero end is a case of its own because wholePart would cut 16.5 to 16.
        kick.BallPositionZ(-16.5f);
    } else {
        const float d = kick._distanceMinZ + clamp01(val) * (kick._distanceMaxZ - kick._distanceMinZ);
        // The slider works in positive distances while the ball stands at negative z. With
        // distances from 16 to 32, a slider at 0.5 gives 24 and stores -24; the label below turns
        // the sign back.
        kick.BallPositionZ(-wholePart(d));
    }
    _labelBallZ->setText(metres(-kick.BallPositionZ()));
}

void ShootDebug::OnChange_SliderBallX(float val) {
    Shoot& kick = *Shoot::share;
    const float x = kick._distanceMinX + clamp01(val) * (kick._distanceMaxX - kick._distanceMinX);
    kick.BallPositionX(wholePart(x));
    _labelBallX->setText(metres(kick.BallPositionX()));
}

void ShootDebug::OnChangeBallControlLimit(float val) {
    // The slider spans limits 0 to 10. Going back, only whole limits are stored: 0.37 gives 3.7,
    // kept as 3.
    _sliderBallControlLimit->setValueWithoutNotify(val / 10.0f);
    showControlLimit();
}

void ShootDebug::OnChange_SliderBallControlLimit(float val) {
    Shoot::share->_ballControlLimit = wholePart(clamp01(val) * 10.0f);
    showControlLimit();
}

void ShootDebug::showControlLimit() {
    _labelBallControlLimit->setText(panelText(Shoot::share->_ballControlLimit));
}

void ShootDebug::OnBallCollision(const engine::Collision& collision) {
    SoundManager* sound = SoundManager::share.get();
    const engine::SceneObject* other = collision.object.get();
    if (!sound || !other) return;
    // A keeper touch ("Player") or the frame ("Obstacle") sounds elsewhere, if at all.
    if (other->compareTag("Wall")) {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
    } else if (other->compareTag("Net")) {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
    }
}

} // namespace game
