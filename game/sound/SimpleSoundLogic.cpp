/*
 * Answers four kick events with effects played by the shared sound manager. It subscribes at start
 * and unsubscribes on destruction, and keeps no state between events.
 */
#include "game/sound/SimpleSoundLogic.hpp"

#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/moments/PoleMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

namespace {
void play(SOUND_NAME sound) {
    // Without a sound manager the effect is silently dropped, so the handlers need no check.
    if (SoundManager* manager = SoundManager::share.get()) manager->playSoundSFX(sound);
}
} // namespace

void SimpleSoundLogic::onStart() {
    moments::Shoot::EventShoot.add<&SimpleSoundLogic::OnShoot>(this);
    moments::GoalKeeper::EventBallHitGK.add<&SimpleSoundLogic::OnBallHitGK>(this);
    moments::Pole::EventBallHitPole.add<&SimpleSoundLogic::OnBallHitPole>(this);
    moments::GoalDetermine::EventFinishShoot.add<&SimpleSoundLogic::OnGoal>(this);
}

// Mirrors onStart entry by entry: a subscription left behind would keep calling into a destroyed
// component.
void SimpleSoundLogic::onDestroyed() {
    moments::Shoot::EventShoot.remove<&SimpleSoundLogic::OnShoot>(this);
    moments::GoalKeeper::EventBallHitGK.remove<&SimpleSoundLogic::OnBallHitGK>(this);
    moments::Pole::EventBallHitPole.remove<&SimpleSoundLogic::OnBallHitPole>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&SimpleSoundLogic::OnGoal>(this);
}

void SimpleSoundLogic::OnShoot() {
    play(SOUND_NAME::Shoot);
}

void SimpleSoundLogic::OnBallHitGK() {
    play(SOUND_NAME::GoalKeeper_Catch);
}

void SimpleSoundLogic::OnBallHitPole() {
    play(SOUND_NAME::Ball_Hit_Bar);
}

void SimpleSoundLogic::OnGoal(bool isGoal, Area area) {
    if (!isGoal) {
        play(SOUND_NAME::Crowd_Out);
        return;
    }
    // A goal with no area counts as plain, like Area::Normal; other areas get the extra signal.
    // The cheer that follows has its own player, so it doesn't restart the signal's.
    const bool plain = area == Area::Normal || area == Area::None;
    play(plain ? SOUND_NAME::Ball_Hit_Goal : SOUND_NAME::Ball_Hit_Goal_Extra);
    play(SOUND_NAME::Crowd_Goal);
}

} // namespace game
