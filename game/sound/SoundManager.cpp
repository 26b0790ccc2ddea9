/*
 * Plays effects and looping themes through one audio source per identifier, kept in two registries
 * and reused on later requests. A request finds or creates the player, starts it, then re-checks
 * all sound, which tells listeners the two switches and copies them onto the registered sources as
 * mute. The saved switches are read at set-up, before the effect players are made. A pause saves
 * both switches in backup fields and forces them off; resuming puts them back.
 */
#include "game/sound/SoundManager.hpp"

#include "engine/audio/AudioClipLibrary.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/UiSystem.hpp"

#include <array>
#include <string>

namespace game {

namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kEffectsKey = "sfx";

// In enum order, one entry shorter than the enum: None is 14 and the last path index is 13, so
// None falls outside and gets an empty path.
constexpr std::array<std::string_view, kSoundNameCount - 1> kPaths{
    "Sound/shoot",
    "Sound/goalkeeper_catch",
    "Sound/whistle",
    "Sound/crowd_goal",
    "Sound/crowd_out",
    "Sound/button",
    "Sound/ball_hit_bar",
    "Sound/ball_hit_net",
    "Sound/ball_hit_player_wall",
    "Sound/ball_hit_goal_signal",
    "Sound/ball_hit_goal_extra_signal",
    "Sound/BG_crowd",
    "Sound/BG_Football_Menu",
    "Sound/BG_Football_Fast",
};

} // namespace

std::string_view SoundManager::soundPath(SOUND_NAME type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPaths.size() ? kPaths[index] : std::string_view();
}

std::shared_ptr<const engine::AudioClip> SoundManager::getSound(engine::World& world, SOUND_NAME type) {
    const std::string_view path = soundPath(type);
    if (path.empty()) return nullptr;
    return world.service<engine::AudioClipLibrary>().load(path);
}

void SoundManager::onSetUp() {
    // Published during set-up because other components, such as the theme and the settings panel,
    // look the manager up in their onStart.
    share = this;
    soundBG.clear();
    soundSFX.clear();
    currentThemeSound = SOUND_NAME::None;
    _backUpStateSFX = true;
    _backUpStateBG = true;
    mutedForNow_ = false;
    const engine::KeyValueStore& store = world().service<engine::StoreService>().store();
    isBGMusicOn = store.getInt(kMusicKey, 1) != 0;
    isSFXOn = store.getInt(kEffectsKey, 1) != 0;
    // Every effect's player is made now, its clip decoded, so that the first post, bar or catch
    // of a session creates nothing in the middle of play.
    for (int i = 0; i < static_cast<int>(SOUND_NAME::BG_Crowd); ++i) {
        // The loop ends before BG_Crowd, so identifiers 0 to 10 get effect players; createPlayer
        // applies no mute, hence the next line.
        engine::SceneObject& player = createPlayer(soundSFX, static_cast<SOUND_NAME>(i));
        sourceOf(&player)->mute = !isSFXOn;
    }
}

void SoundManager::onStart() {
    // Makes the backups match the stored switches, so that recovering without an earlier mute
    // doesn't turn a switched-off sound on.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    world().service<engine::UiSystem>().buttonClicked.add<&SoundManager::buttonClicked>(this);
}

void SoundManager::onDestroyed() {
    world().service<engine::UiSystem>().buttonClicked.remove<&SoundManager::buttonClicked>(this);
}

void SoundManager::onPause(bool paused) {
    engine::Log::info(std::string("Pause : ") + (paused ? "True" : "False"));
    paused ? turnOffSoundTemporary() : recoverSoundState();
}

engine::SceneObject* SoundManager::live(const Registry& registry, SOUND_NAME type) {
    const auto entry = registry.find(type);
    if (entry == registry.end()) return nullptr;
    engine::SceneObject* player = entry->second.get();
    return player && !player->isDestroyed() ? player : nullptr;
}

engine::SceneObject* SoundManager::lookUp(Registry& registry, SOUND_NAME type) {
    engine::SceneObject* player = live(registry, type);
    // Dropping the dead entry and returning null lets the caller make a new player under the same
    // identifier.
    if (!player) registry.erase(type);
    return player;
}

engine::AudioSource* SoundManager::sourceOf(engine::SceneObject* player) {
    return player ? player->getComponent<engine::AudioSource>() : nullptr;
}

engine::SceneObject& SoundManager::createPlayer(Registry& registry, SOUND_NAME type) {
    engine::SceneObject& player = world().createObject(std::string(soundName(type)), &sceneObject());
    auto& source = player.addComponent<engine::AudioSource>(getSound(world(), type));
    source.spatialBlend = 0.0f;
    registry[type] = &player;
    return player;
}

engine::SceneObject* SoundManager::playSoundSFX(SOUND_NAME type) {
    engine::SceneObject* player = lookUp(soundSFX, type);
    if (!player) player = &createPlayer(soundSFX, type);
    if (engine::AudioSource* source = sourceOf(player)) source->play();
    // A player just recreated has no mute applied yet; this gives it the effects switch.
    recheckAllSound();
    return player;
}

engine::SceneObject* SoundManager::playSoundBackGround(SOUND_NAME type) {
    // Null here means nothing changed, not a failure. A first request for None also ends here,
    // since no theme is current yet.
    if (type == currentThemeSound) return nullptr;
    engine::SceneObject* player = lookUp(soundBG, type);
    if (player) {
        if (engine::AudioSource* source = sourceOf(player)) {
            source->play();
            source->volume = 1.0f;
        }
    } else {
        player = &createPlayer(soundBG, type);
        engine::AudioSource& source = *sourceOf(player);
        source.loop = true;
        source.volume = 1.0f;
        source.play();
    }
    // Runs before currentThemeSound is overwritten, as that still names the theme to stop. The old
    // player stays registered and is started again if its theme returns.
    if (currentThemeSound != SOUND_NAME::None)
        if (engine::AudioSource* old = sourceOf(lookUp(soundBG, currentThemeSound))) old->stop();
    currentThemeSound = type;
    recheckAllSound();
    return player;
}

void SoundManager::recheckAllSound() {
    EventRecheckAllSound.raise(isBGMusicOn, isSFXOn);
    muteAll(soundBG, !isBGMusicOn);
    muteAll(soundSFX, !isSFXOn);
}

void SoundManager::muteAll(const Registry& registry, bool mute) {
    for (const auto& [type, player] : registry)
        if (engine::AudioSource* source = sourceOf(player.get())) source->mute = mute;
}

void SoundManager::persist(std::string_view key, bool on) {
    engine::KeyValueStore& store = world().service<engine::StoreService>().store();
    // Writes only on a real change: with no entry the value reads as 1, so switching on writes
    // nothing and switching off stores 0.
    if ((store.getInt(key, 1) != 0) != on) store.setInt(key, on ? 1 : 0);
}

void SoundManager::IsSFXOn(bool on) {
    isSFXOn = on;
    persist(kEffectsKey, on);
    recheckAllSound();
}

void SoundManager::IsBGMusicOn(bool on) {
    isBGMusicOn = on;
    persist(kMusicKey, on);
    recheckAllSound();
}

void SoundManager::turnOffSoundTemporary() {
    // Set before the re-checks, so listeners that ask musicChoice or effectsChoice get the backups
    // instead of the forced off. The switches are changed directly, without persist, so the store
    // keeps the player's choice.
    mutedForNow_ = true;
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    isSFXOn = false;
    recheckAllSound();
    isBGMusicOn = false;
    recheckAllSound();
}

void SoundManager::recoverSoundState() {
    mutedForNow_ = false;
    isSFXOn = _backUpStateSFX;
    // Music is still off in this first re-check; the second one reports and applies both restored
    // switches.
    recheckAllSound();
    isBGMusicOn = _backUpStateBG;
    recheckAllSound();
}

void SoundManager::onClick_Button() {
    if (SoundManager* manager = share.get()) manager->playSoundSFX(SOUND_NAME::Button);
}

} // namespace game
