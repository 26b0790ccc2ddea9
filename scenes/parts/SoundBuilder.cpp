/*
 * Builds a scene's sound objects and the two switches that control music and effects. The manager
 * and the theme share one object, the kick's sound logic has its own, and the switches report to a
 * settings component on the panel. The manager's event and operations are also described, with
 * sound names checked against a list made from the enumeration.
 */
#include "scenes/parts/SoundBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/sound/BackgroundTheme.hpp"
#include "game/sound/SimpleSoundLogic.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/sound/SoundSettings.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string>
#include <vector>

namespace scenes {

namespace {

// Sound names as scenarios write them: the identifiers' member names.
ValueSpec soundNames() {
    // The loop casts 0 up to kSoundNameCount - 1 to the enumeration, so its members must stay
    // numbered from zero without gaps, and a new one must be covered by the count to be accepted
    // as a name.
    std::vector<std::string> names;
    for (int i = 0; i < game::kSoundNameCount; ++i)
        names.emplace_back(game::soundName(static_cast<game::SOUND_NAME>(i)));
    return ValueSpec::oneOf(std::move(names), "a SOUND_NAME member name");
}

void describe(Descriptions& d, game::SoundManager& sound) {
    using game::SoundManager;
    d.add(Describe<SoundManager>(sound, "SoundManager")
              .event("EventRecheckAllSound", SoundManager::EventRecheckAllSound,
                     [](bool music, bool effects) {
                         // The event's second flag is traced as "sfx", the first as "music".
                         return ClassDescription::TraceFields{{"music", music}, {"sfx", effects}};
                     })
              .operation("IsSFXOn", {{ValueSpec::flag()}},
                         [](SoundManager& s, const OperationArguments& a) { s.IsSFXOn(a.flag(0)); })
              .operation("IsBGMusicOn", {{ValueSpec::flag()}},
                         [](SoundManager& s, const OperationArguments& a) { s.IsBGMusicOn(a.flag(0)); })
              .operation("playSoundBackGround", {{soundNames()}}, [](SoundManager& s, const OperationArguments& a) {
                  // The lookup's result is dereferenced unchecked. This relies on the argument
                  // being one of soundNames(), which must therefore list only names that
                  // soundFromName can turn back.
                  s.playSoundBackGround(*game::soundFromName(a.name(0)));
              }));
}

game::SoundSettings& buildSettingsPanel(engine::World& world) {
    auto& panel = world.createObject("SoundSettingsPanel");
    panel.setTag("Panel");
    const auto right = engine::TextAlignment::MiddleRight;
    addLabel(world, panel, "MusicCaption", kTopCentre, {-48, -12}, {100, 28}, "Music", right);
    // Both switches start on. Their listeners are attached further down, so this starting value is
    // not reported to the settings.
    auto& music = addWidget<engine::Toggle>(world, panel, "MusicToggle", kTopCentre, {30, -12}, {40, 28}, true);
    addLabel(world, panel, "SFXCaption", kTopCentre, {-48, -44}, {100, 28}, "Effects", right);
    auto& effects = addWidget<engine::Toggle>(world, panel, "SFXToggle", kTopCentre, {30, -44}, {40, 28}, true);

    auto& settings = panel.addComponent<game::SoundSettings>();
    // The settings get their toggles before the listeners are connected, so a handler never runs
    // with these two unset.
    settings._toggleMusic = &music;
    settings._toggleSFX = &effects;
    music.onValueChanged.add<&game::SoundSettings::OnToggle_Music>(&settings);
    effects.onValueChanged.add<&game::SoundSettings::OnToggle_SFX>(&settings);
    return settings;
}

} // namespace

SoundParts buildSound(engine::World& world, game::SOUND_NAME theme) {
    auto& object = world.createObject("SoundManager");
    auto& manager = object.addComponent<game::SoundManager>();
    // The theme is assigned once the component exists, so BackgroundTheme cannot use it in its
    // constructor.
    object.addComponent<game::BackgroundTheme>()._theme = theme;
    world.createObject("SimpleSoundLogic").addComponent<game::SimpleSoundLogic>();
    describe(world.service<Descriptions>(), manager);
    // The returned pointers refer to components on the world's own objects; the caller does not
    // own them.
    return {&manager, &buildSettingsPanel(world)};
}

} // namespace scenes
