/*
 * Filters ball passages for both counters and carries out the end of a level. With a screen
 * controller and outside classic pacing, a win goes to winAfterHold and the clock runs on; other
 * endings show their panel and stop the clock here.
 */
#include "game/campaign/LevelEnd.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "game/campaign/GoalCounter.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/flow/DemoShoot.hpp"

#include <algorithm>
#include <limits>

namespace game {

bool LevelEnd::counts(const engine::Collider& entering, bool counterEndedLevel) {
    if (!entering.sceneObject().compareTag("Ball")) return false;
    if (counterEndedLevel) return false;
    // The controller's flag also covers an ending caused by the other counter, which the caller's
    // own flag does not show.
    return !(SoccerGameplay::instance && SoccerGameplay::instance->levelOver());
}

void LevelEnd::end(engine::World& world, bool won) {
    SoccerGameplay* gameplay = SoccerGameplay::instance.get();
    if (gameplay && !world.service<engine::Pacing>().classic) {
        // A won level stays won, whatever comes while its goal is still being shown.
        if (gameplay->won()) return;
        if (won) {
            engine::Log::info("Game Complete!");
            gameplay->winAfterHold();
            return;
        }
    }
    // Without a screen controller there is no panel, but the clock still stops.
    engine::Log::info(won ? "Game Complete!" : "Game fail!");
    if (SoccerGameplay::instance) won ? SoccerGameplay::instance->Gamewin() : SoccerGameplay::instance->Gamefail();
    world.time().setTimeScale(0.0f);
    // The ball stands frozen wherever the level ended it: its kick is over.
    if (DemoShoot* turn = DemoShoot::share.get()) turn->stopPlay();
}

int LevelEnd::goalsToWin(const engine::World& world) {
    const GoalCounter* counter = world.findComponent<GoalCounter>();
    if (!counter || !SoccerGameplay::instance) return std::numeric_limits<int>::max();
    // A target of 3 with 1 goal counted gives 2; with 4 counted, -1 becomes 0, which KickCounter
    // tests for as won.
    return std::max(SoccerGameplay::instance->goalTarget() - counter->goals(), 0);
}

} // namespace game
