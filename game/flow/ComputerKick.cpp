#include "game/flow/ComputerKick.hpp"

#include "game/replay/RecordDebug.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/striker/ShootAI.hpp"

namespace game {

namespace {

// The turn is a replay's, waiting to start, running or over: a kick now would take the ball or
// the keeper from the replay, or cut short the wait for the next turn that follows it.
bool replayTurn() {
    const RecordDebug* replay = RecordDebug::share.get();
    return replay && replay->replayTurn();
}

} // namespace

void scheduleComputerKick(engine::SceneObject& owner, float after) {
    RunAfter::runAfter(
        owner,
        [] {
            if (replayTurn()) return;
            if (ShootAI* striker = ShootAI::shareAI.get()) striker->shoot();
        },
        after);
}

} // namespace game
