#include "scenes/duel_2p/TwoPlayerDuelScene.hpp"

#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/MatchPanelBuilder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"

namespace scenes {

void buildTwoPlayerDuelScene(engine::World& world) {
    const PlayScene scene = buildPlayScene(
        world, {.name = SceneOrder::kDuelTwoPlayersName, .playerKeeps = true, .turnCycle = false, .replay = false});
    buildTwoPlayerMatch(world, *scene.ball.shoot);
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
