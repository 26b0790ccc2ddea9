#include "scenes/catalog/SceneCatalog.hpp"

#include "engine/core/SceneManager.hpp"
#include "scenes/swipe/SwipeScene.hpp"

namespace scenes {

void SceneCatalog::registerAll(engine::SceneManager& scenes) {
    scenes.registerScene(kSwipe, "swipe", buildSwipeScene);
}

} // namespace scenes
