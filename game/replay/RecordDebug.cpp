#include "game/replay/RecordDebug.hpp"

#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/replay/GoalKeeperRecord.hpp"
#include "game/replay/ShootRecord.hpp"
#include "game/shared/TurnReset.hpp"

#include <glm/vec2.hpp>

namespace game {

void RecordDebug::onSetUp() {
    share = this;
}

void RecordDebug::onStart() {
    moments::Shoot::EventDidPrepareNewTurn.add<&RecordDebug::OnPreparedNextTurn>(this);
    moments::Shoot::EventShoot.add<&RecordDebug::OnShoot>(this);
}

void RecordDebug::onDestroyed() {
    moments::Shoot::EventDidPrepareNewTurn.remove<&RecordDebug::OnPreparedNextTurn>(this);
    moments::Shoot::EventShoot.remove<&RecordDebug::OnShoot>(this);
}

void RecordDebug::onAfterFrame() {
    // Both replays end on their own clocks, or at Stop: over once neither runs.
    const bool replaying = isReplaying();
    if (_wasReplaying && !replaying && _replayTurn) EventReplayFinished.raise();
    _wasReplaying = replaying;
}

void RecordDebug::Replay() {
    // Before the first kick there is no spot to go back to.
    if (ShootRecord::share->ballRecordPosRot.empty()) return;
    const glm::vec3 spot = ShootRecord::share->posBallReplay;
    Shoot& kick = *Shoot::share;
    kick.BallPositionX(spot.x);
    kick.BallPositionZ(spot.z);
    // The turn controller's new turn on its stored spot.
    world().service<TurnReset>().run(glm::vec2(kick.BallPositionX(), kick.BallPositionZ()));
    _replayTurn = true;
    _pending = true;
    startRoutine(startAfterDelay());
}

engine::Routine RecordDebug::startAfterDelay() {
    co_await engine::gameSeconds(kReplayDelay);
    ShootRecord::share->shouldReplay(true);
    // The ball's replay moves it in the frame step, which has run for this frame: the camera and
    // the keeper start with its first place, in the next frame, as they did with the launch.
    co_await engine::nextFrame();
    _pending = false;
    CameraManager::share->MoveCameraWhenShoot();
    GoalKeeperRecord::share->Replay();
}

void RecordDebug::StopReplay() {
    // A start still waiting is dropped too.
    stopAllRoutines();
    _pending = false;
    ShootRecord::share->shouldReplay(false);
    GoalKeeperRecord::share->StopReplay();
}

void RecordDebug::OnPreparedNextTurn() {
    // Another new turn before the start: the ball is no longer where the replay begins.
    stopAllRoutines();
    _pending = false;
    _replayTurn = false;
}

void RecordDebug::OnShoot() {
    // A live kick takes the turn over from the replay; its verdict carries the turn cycle on.
    _replayTurn = false;
}

bool RecordDebug::isReplaying() const {
    return _pending || ShootRecord::share->shouldReplay() || GoalKeeperRecord::share->shouldReplay;
}

} // namespace game
