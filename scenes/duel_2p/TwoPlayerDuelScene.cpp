#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/MatchPanelBuilder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

namespace scenes {

// Two players on one screen: in each pair Player 1 swipes while Player 2 walks the keeper with
// the Left and Right buttons or by dragging along the bottom of the screen, then they swap and
// kick from the same spot; a wall on every
// second pair; after five pairs the one with more goals wins, and a level score plays on pair by
// pair until one is ahead.
void buildTwoPlayerDuelScene(engine::World& world) {
    const PlayScene scene = buildPlayScene(
        world, {.name = SceneOrder::kDuelTwoPlayersName, .playerKeeps = true, .turnCycle = false, .replay = false});
    buildTwoPlayerMatch(world, *scene.ball.shoot);
    // The scoreboard keeps the score; the banner tells the kicker each kick.
    buildResultFeedback(world, {});
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
