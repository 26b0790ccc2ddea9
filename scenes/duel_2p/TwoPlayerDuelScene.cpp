#include "scenes/duel_2p/TwoPlayerDuelScene.hpp"

#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/parts/MatchPanelBuilder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"

namespace scenes {

void buildTwoPlayerDuelScene(engine::World& world) {
    const PlayScene scene =
        buildPlayScene(world, {.name = SceneCatalog::kDuelTwoPlayersName, .playerKeeps = true, .turnCycle = false, .replay = false});
    buildTwoPlayerMatch(world, *scene.ball.shoot);
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
