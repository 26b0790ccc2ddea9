#pragma once

#include "engine/core/SceneManager.hpp"

#include <vector>

namespace scenes {

// What a scene's asynchronous load does before the switch, one step a frame: decoding the sounds
// and images its build will ask for, so that the build behind the loading bar finds them cached.
struct ScenePreparation {
    using Steps = std::vector<engine::SceneManager::PreparationStep>;

    // Every sound, the ball's and the goal icons' images, the wall's first kit and its numbers.
    static Steps playScene();
    // The menu's theme and the button click.
    static Steps mainMenu();
};

} // namespace scenes
