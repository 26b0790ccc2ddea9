#pragma once

namespace engine {
class SceneManager;
class World;
} // namespace engine

namespace scenes {

// Registers every scene of the world's list (SceneList: the game's table, SceneOrder) under its
// build index and name, each with its builder and what its loading prepares.
struct SceneCatalog {
    static void registerAll(engine::SceneManager& scenes);
    // Registers every scene in the world's scene manager and loads the one at `index` at once.
    static engine::SceneManager& openNow(engine::World& world, int index);
};

} // namespace scenes
