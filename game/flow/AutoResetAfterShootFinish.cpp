/*
 * Starts the next turn by itself once a kick or replay has ended. Both endings schedule the same
 * named call, which asks DemoShoot for a reset, and a new-turn event cancels whatever is still
 * waiting under that name.
 */
#include "game/flow/AutoResetAfterShootFinish.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/RecordDebugMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <string>

namespace game {

namespace {
constexpr std::string_view kNextTurn = "_nextTurn";
} // namespace

AutoResetAfterShootFinish::AutoResetAfterShootFinish() {
    // The same name serves to register, invoke and cancel; if they differed, the wait would not
    // find its method or could not be dropped.
    exposeMethod(std::string(kNextTurn), [this] { _nextTurn(); });
}

void AutoResetAfterShootFinish::onStart() {
    // Overwrites a value set before the start, so a scene wanting a fixed spot must set it
    // afterwards.
    _randomNewPos = true;
    moments::GoalDetermine::EventFinishShoot.add<&AutoResetAfterShootFinish::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&AutoResetAfterShootFinish::OnNewTurn>(this);
    moments::RecordDebug::EventReplayFinished.add<&AutoResetAfterShootFinish::OnReplayFinished>(this);
}

void AutoResetAfterShootFinish::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&AutoResetAfterShootFinish::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&AutoResetAfterShootFinish::OnNewTurn>(this);
    moments::RecordDebug::EventReplayFinished.remove<&AutoResetAfterShootFinish::OnReplayFinished>(this);
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
    invoke(kNextTurn, resetAfter);
}

void AutoResetAfterShootFinish::OnReplayFinished() {
    // The replay's turn had no verdict of its own: its end stands for one.
    invoke(kNextTurn, resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
    // Without this, a turn started by hand would be cut short by the reset left over from the
    // previous kick.
    cancelInvoke(kNextTurn);
}

void AutoResetAfterShootFinish::_nextTurn() {
    // Read now, not at the verdict: a switch in the meantime counts.
    DemoShoot::share->Reset(_randomNewPos);
}

} // namespace game
