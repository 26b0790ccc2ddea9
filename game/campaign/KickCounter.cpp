/*
 * Counts the ball's passages and fails the level when the kicks run out. At classic pacing the
 * trigger fails it directly; otherwise the trigger only marks the last kick as in play, and the
 * shoot-finished event settles it, or the next turn when a winning goal is still uncounted. The
 * subscriptions made at start hold this component, so destruction removes them.
 */
#include "game/campaign/KickCounter.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/campaign/LevelEnd.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <limits>
#include <string>

namespace game {

void KickCounter::onStart() {
    // Without the screen controller there is no level to reach.
    kickTarget = SoccerGameplay::instance ? SoccerGameplay::instance->kickLimit() : std::numeric_limits<int>::max();
    showCount();
    engine::Log::info(std::to_string(kickTarget));
    moments::GoalDetermine::EventFinishShoot.add<&KickCounter::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&KickCounter::OnNewTurn>(this);
}

void KickCounter::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&KickCounter::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&KickCounter::OnNewTurn>(this);
}

void KickCounter::onTriggerEnter(engine::Collider& other) {
    if (!LevelEnd::counts(other, ended_)) return;
    ++currentkicks;
    showCount();
    if (currentkicks < kickTarget) return;
    if (world().service<engine::Pacing>().classic) {
        FailGame();
        return;
    }
    // Taken once for the last kick: a further passage while it is in play must not replace the
    // value, as a goal may have been counted since.
    if (!lastKickInPlay_) goalsToWinBeforeLastKick_ = LevelEnd::goalsToWin(world());
    lastKickInPlay_ = true;
}

void KickCounter::OnShootFinished(bool isGoal, Area) {
    if (!lastKickInPlay_ || ended_) return;
    lastKickInPlay_ = false;
    // A goal judged before the ball reached the goal volume, one that would win the level: that
    // volume decides as it counts it, and the next turn at the latest.
    const int toWin = LevelEnd::goalsToWin(world());
    // With a target of 3 and 2 goals counted before the kick, both values are 1 while the goal
    // volume has yet to count this one, so the verdict waits. Had 2 been needed before, a 1 now
    // means this goal is already counted, and the level fails.
    if (isGoal && toWin == 1 && goalsToWinBeforeLastKick_ == 1) {
        awaitingGoal_ = true;
        return;
    }
    failUnlessWon();
}

void KickCounter::OnNewTurn() {
    if (!awaitingGoal_ || ended_) return;
    awaitingGoal_ = false;
    failUnlessWon();
}

void KickCounter::failUnlessWon() {
    // Zero means the awaited goal was counted in the meantime.
    if (LevelEnd::goalsToWin(world()) == 0) return;
    if (SoccerGameplay::instance && SoccerGameplay::instance->levelOver()) return;
    FailGame();
}

void KickCounter::FailGame() {
    ended_ = true;
    lastKickInPlay_ = false;
    awaitingGoal_ = false;
    LevelEnd::end(world(), false);
}

void KickCounter::showCount() const {
    const SoccerGameplay* gameplay = SoccerGameplay::instance.get();
    if (gameplay && gameplay->kickDoneText) gameplay->kickDoneText->setText(std::to_string(currentkicks));
}

} // namespace game
