#include "scenes/duel/DuelScene.hpp"

#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/MatchPanelBuilder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"

namespace scenes {

void buildDuelScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kDuelName, .turnCycle = false, .replay = false});
    buildDuelMatch(world);
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
