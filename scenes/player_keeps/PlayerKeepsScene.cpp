#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"

namespace scenes {

// The player keeps goal, seen from behind it, against the computer's kicks: the keeper walks
// while a walking button is held or while the player drags left or right in the window. A kick
// 1.5 s after each new turn, a new turn 1.5 s after each verdict.
void buildPlayerKeepsScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kPlayerKeepsName, .playerKeeps = true});
    buildPlayerKeeper(world);
    buildResultFeedback(world, {.saves = true, .computerKicks = true});
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
