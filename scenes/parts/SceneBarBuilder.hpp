#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// Top centre, under the sound switches and between the keeper's panels: a button for each other
// scene with a scene bar label (SceneList: "You kick", "CPU kicks", "You keep"; objects
// "SceneButton-" and the scene's name), which loads it in place of this one.
void buildSceneBar(engine::World& world, std::string_view currentScene);

} // namespace scenes
