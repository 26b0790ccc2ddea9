#pragma once

namespace engine {
class World;
}

namespace scenes {

// The screens before play: the consent scene, which hands off to the loading screen; the loading
// screen, which seeds the coins and loads the main menu; the main menu with its settings, exit,
// mode and level selection panels and a loading panel for each scene they lead to.
void buildConsentScene(engine::World& world);
void buildLoadingScene(engine::World& world);
void buildMainMenuScene(engine::World& world);

} // namespace scenes
