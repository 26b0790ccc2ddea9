/*
 * Asks the shared sound manager for the configured theme at start; without a manager nothing
 * plays.
 */
#include "game/sound/BackgroundTheme.hpp"

#include "game/sound/SoundManager.hpp"

namespace game {

void BackgroundTheme::onStart() {
    if (_theme == SOUND_NAME::None) return;
    if (SoundManager* manager = SoundManager::share.get()) manager->playSoundBackGround(_theme);
}

} // namespace game
