#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers every scene of the game under its build index and name (`SceneOrder`), each with what
// its loading prepares.
struct SceneCatalog {
    static void registerAll(engine::SceneManager& scenes);
};

} // namespace scenes
