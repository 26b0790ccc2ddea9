#pragma once

#include "game/shared/SoundName.hpp"

namespace engine {
class World;
}

namespace game {
class SoundManager;
class SoundSettings;
} // namespace game

namespace scenes {

struct SoundParts {
    game::SoundManager* manager;
    game::SoundSettings* settings;
};

// The scene's sound: the manager (its players go under "SoundManager"), the kick's effects, the
// theme started with the scene, and the settings panel ("SoundSettingsPanel", top centre) with the
// music and effects switches ("MusicToggle", "SFXToggle").
SoundParts buildSound(engine::World& world, game::SOUND_NAME theme);

} // namespace scenes
