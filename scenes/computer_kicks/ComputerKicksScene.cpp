#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"

namespace scenes {

// The computer takes every kick against the AI keeper, seen from behind the ball: a kick 1.5 s
// after each new turn, a new turn 1.5 s after each verdict. Touches do not kick.
void buildComputerKicksScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kComputerKicksName, .computerKicks = true});
    buildComputerStriker(world);
    buildResultFeedback(world, {.scorer = "CPU goals", .computerKicks = true});
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
