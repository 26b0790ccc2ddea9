/*
 * Keeps a judged flag from the kick events and, after each frame, works out both buttons'
 * visibility from it and the replay state.
 */
#include "game/replay/ReplayPanel.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/replay/RecordDebug.hpp"
#include "game/replay/ShootRecord.hpp"

namespace game {

namespace {

void show(engine::SceneObject& button, bool shown) {
    // This runs after every frame, so the button is switched only when its state differs.
    if (button.activeSelf() != shown) button.setActive(shown);
}

} // namespace

void ReplayPanel::onStart() {
    moments::Shoot::EventShoot.add<&ReplayPanel::OnShoot>(this);
    moments::GoalDetermine::EventFinishShoot.add<&ReplayPanel::OnShootFinished>(this);
}

void ReplayPanel::onDestroyed() {
    moments::Shoot::EventShoot.remove<&ReplayPanel::OnShoot>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&ReplayPanel::OnShootFinished>(this);
}

void ReplayPanel::onAfterFrame() {
    const bool replaying = _recordDebug->isReplaying();
    // Frames are already recorded while the ball flies, so the flag keeps Replay hidden until the
    // verdict.
    show(*_buttonReplay, _judged && !replaying && !ShootRecord::share->ballRecordPosRot.empty());
    show(*_buttonStop, replaying);
}

} // namespace game
