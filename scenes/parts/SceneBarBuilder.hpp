#pragma once

#include <string_view>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes {

struct SceneBar {
    engine::SceneObject* bar;
    // "Menu", the player's way back; the other buttons are development shortcuts.
    const engine::SceneObject* menu;
};

// Top centre, under the sound switches and between the keeper's panels: a button for each other
// scene with a scene bar label (SceneList: "You kick", "CPU kicks", "You keep"; objects
// "SceneButton-" and the scene's name), which loads it in place of this one; beside "Tune", the
// way back to the main menu ("SceneButton-menu").
SceneBar buildSceneBar(engine::World& world, std::string_view currentScene);

} // namespace scenes
