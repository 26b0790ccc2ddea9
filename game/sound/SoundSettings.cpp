/*
 * Keeps two toggles and the sound manager's switches in step, in both directions. Taps go to the
 * manager, whose re-check event comes back to refresh the toggles.
 */
#include "game/sound/SoundSettings.hpp"

#include "engine/ui/Toggle.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

void SoundSettings::onStart() {
    SoundManager::EventRecheckAllSound.add<&SoundSettings::OnRecheckAllSound>(this);
    // Re-checks raised before this subscription were missed, so the toggles are filled once by
    // hand.
    if (SoundManager* manager = SoundManager::share.get())
        OnRecheckAllSound(manager->IsBGMusicOn(), manager->IsSFXOn());
}

void SoundSettings::onDestroyed() {
    SoundManager::EventRecheckAllSound.remove<&SoundSettings::OnRecheckAllSound>(this);
}

void SoundSettings::OnToggle_Music(bool on) {
    SoundManager* manager = SoundManager::share.get();
    if (!manager) return;
    manager->IsBGMusicOn(on);
    manager->onClick_Button();
}

void SoundSettings::OnToggle_SFX(bool on) {
    SoundManager* manager = SoundManager::share.get();
    if (!manager) return;
    manager->IsSFXOn(on);
    // Clicking after the switch means that turning effects on is heard and turning them off is
    // silent.
    manager->onClick_Button();
}

void SoundSettings::OnRecheckAllSound(bool musicOn, bool effectsOn) {
    // A temporary mute (a pause's frozen frame) keeps showing the player's choice.
    if (const SoundManager* manager = SoundManager::share.get()) {
        musicOn = manager->musicChoice();
        effectsOn = manager->effectsChoice();
    }
    // Set without notifying, so that refreshing a toggle doesn't count as another tap.
    if (engine::Toggle* music = _toggleMusic.get()) music->setIsOnWithoutNotify(musicOn);
    if (engine::Toggle* effects = _toggleSFX.get()) effects->setIsOnWithoutNotify(effectsOn);
}

} // namespace game
