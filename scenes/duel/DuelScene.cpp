#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/parts/MatchPanelBuilder.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

namespace scenes {

// The duel against the computer: pairs of kicks, the player's against the AI keeper from a new
// spot, then the computer's against the player in goal from the same spot 2 s later; a wall on
// every second pair; after five pairs the result. No new turn comes by itself: the match
// decides every one.
void buildDuelScene(engine::World& world) {
    buildPlayScene(world, {.name = SceneOrder::kDuelName, .turnCycle = false, .replay = false});
    buildDuelMatch(world);
    // The scoreboard keeps the score; the banner tells each kick, the computer's to the player in goal.
    buildResultFeedback(world, {.computerKicks = true});
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
