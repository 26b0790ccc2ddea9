#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

namespace scenes {

// The player kicks against the AI keeper; the next turn follows on its own after each verdict.
// Its data comes from "config/swipe", which the play scenes share.
void buildSwipeScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kSwipeName, .aimGuide = true});
    buildResultFeedback(world, {.scorer = "Goals"});
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
