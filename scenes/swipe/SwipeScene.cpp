#include "scenes/swipe/SwipeScene.hpp"

#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

namespace scenes {

void buildSwipeScene(engine::World& world) {
    buildPlayScene(world, {SceneCatalog::kSwipeName});
    buildResultFeedback(world, "Goals");
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
