#include "scenes/player_keeps/PlayerKeepsScene.hpp"

#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"

namespace scenes {

void buildPlayerKeepsScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kPlayerKeepsName, .playerKeeps = true});
    buildPlayerKeeper(world);
    buildResultFeedback(world, "");
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
