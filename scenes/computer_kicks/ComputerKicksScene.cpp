#include "scenes/computer_kicks/ComputerKicksScene.hpp"

#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"

namespace scenes {

void buildComputerKicksScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kComputerKicksName, .computerKicks = true});
    buildComputerStriker(world);
    buildResultFeedback(world, "CPU goals");
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
