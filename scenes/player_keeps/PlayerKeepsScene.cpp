#include "scenes/player_keeps/PlayerKeepsScene.hpp"

#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"

namespace scenes {

void buildPlayerKeepsScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneCatalog::kPlayerKeepsName, .playerKeeps = true});
    buildPlayerKeeper(world);
    buildResultFeedback(world, "");
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
