#include "game/flow/ComputerKick.hpp"

#include "game/replay/GoalKeeperRecord.hpp"
#include "game/replay/ShootRecord.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/striker/ShootAI.hpp"

namespace game {

namespace {

// A kick now would take the ball or the keeper from the replay.
bool replayRunning() {
    const ShootRecord* ball = ShootRecord::share.get();
    const GoalKeeperRecord* keeper = GoalKeeperRecord::share.get();
    return (ball && ball->shouldReplay()) || (keeper && keeper->shouldReplay);
}

} // namespace

void scheduleComputerKick(engine::SceneObject& owner, float after) {
    RunAfter::runAfter(
        owner,
        [] {
            if (replayRunning()) return;
            if (ShootAI* striker = ShootAI::shareAI.get()) striker->shoot();
        },
        after);
}

} // namespace game
