#include "scenes/parts/SoundBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/sound/BackgroundTheme.hpp"
#include "game/sound/SimpleSoundLogic.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/sound/SoundSettings.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

game::SoundSettings& buildSettingsPanel(engine::World& world) {
    auto& panel = world.createObject("SoundSettingsPanel");
    panel.setTag("Panel");
    const auto right = engine::TextAlignment::MiddleRight;
    addLabel(world, panel, "MusicCaption", kTopCentre, {-48, -12}, {100, 28}, "Music", right);
    auto& music = addWidget<engine::Toggle>(world, panel, "MusicToggle", kTopCentre, {30, -12}, {40, 28}, true);
    addLabel(world, panel, "SFXCaption", kTopCentre, {-48, -44}, {100, 28}, "Effects", right);
    auto& effects = addWidget<engine::Toggle>(world, panel, "SFXToggle", kTopCentre, {30, -44}, {40, 28}, true);

    auto& settings = panel.addComponent<game::SoundSettings>();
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
    object.addComponent<game::BackgroundTheme>()._theme = theme;
    world.createObject("SimpleSoundLogic").addComponent<game::SimpleSoundLogic>();
    return {&manager, &buildSettingsPanel(world)};
}

} // namespace scenes
