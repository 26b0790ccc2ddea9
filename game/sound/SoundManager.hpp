#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/moments/SoundManagerMoments.hpp"
#include "game/shared/SoundName.hpp"

#include <map>
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class Button;
class AudioSource;
class SceneObject;
class World;
} // namespace engine

namespace game {

// Owns the scene's sound players: one per identifier in each of two registries, looping themes
// and one-shot effects, under this object: every effect's at set-up, a theme's on its first
// request, and any player again should its object be destroyed. Two switches, music and
// effects, mute or unmute every registered player; they are the player's choice and persist in
// the store ("music", "sfx": 1 on, 0 off; absent means on). While the game is paused everything
// is silent.
class SoundManager : public engine::Component, public moments::SoundManager {
public:
    inline static engine::WorldSlot<SoundManager> share;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onPause(bool paused) override;

    // Plays an effect from its start; a player still sounding restarts, so effects of one
    // identifier never overlap.
    engine::SceneObject* playSoundSFX(SOUND_NAME type);
    // Switches the theme music; nothing when `type` is already the current theme.
    engine::SceneObject* playSoundBackGround(SOUND_NAME type);
    // The clip at the identifier's resource path; null for `None` or a missing clip.
    static std::shared_ptr<const engine::AudioClip> getSound(engine::World& world, SOUND_NAME type);
    // "Sound/shoot" ...; empty for `None` or a value outside the list.
    static std::string_view soundPath(SOUND_NAME type);

    bool IsSFXOn() const { return isSFXOn; }
    void IsSFXOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void IsBGMusicOn(bool on);
    void turnOffSoundTemporary();
    void recoverSoundState();
    // The player's switches, which a temporary mute (a pause) leaves as they were.
    bool musicChoice() const { return mutedForNow_ ? _backUpStateBG : isBGMusicOn; }
    bool effectsChoice() const { return mutedForNow_ ? _backUpStateSFX : isSFXOn; }
    // The click every button press makes, whichever button and scene.
    void onClick_Button();

    SOUND_NAME currentTheme() const { return currentThemeSound; }
    // The live player of an identifier in either registry, or null.
    engine::SceneObject* effectPlayer(SOUND_NAME type) const { return live(soundSFX, type); }
    engine::SceneObject* themePlayer(SOUND_NAME type) const { return live(soundBG, type); }

private:
    using Registry = std::map<SOUND_NAME, engine::Handle<engine::SceneObject>>;

    static engine::SceneObject* live(const Registry& registry, SOUND_NAME type);
    // The entry's object if it still exists; a stale entry is dropped.
    static engine::SceneObject* lookUp(Registry& registry, SOUND_NAME type);
    engine::SceneObject& createPlayer(Registry& registry, SOUND_NAME type);
    static engine::AudioSource* sourceOf(engine::SceneObject* player);
    void recheckAllSound();
    void buttonClicked(engine::Button&) { onClick_Button(); }
    void muteAll(const Registry& registry, bool mute);
    void persist(std::string_view key, bool on);

    Registry soundBG;
    Registry soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;
    bool mutedForNow_ = false;
};

} // namespace game
