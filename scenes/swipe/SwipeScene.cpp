#include "scenes/swipe/SwipeScene.hpp"

#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

namespace scenes {

void buildSwipeScene(engine::World& world) {
    buildPlayScene(world, {SceneOrder::kSwipeName});
    buildResultFeedback(world, "Goals");
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
