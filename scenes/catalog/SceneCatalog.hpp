#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Every scene of the game by build index and name.
struct SceneCatalog {
    static constexpr int kSwipe = 3;

    static void registerAll(engine::SceneManager& scenes);
};

} // namespace scenes
