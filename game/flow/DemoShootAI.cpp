/*
 * Has the computer kick in every turn while auto shooting is on. Set-up subscribes to the new-turn
 * event, and each event replaces any waiting kick with a fresh one.
 */
#include "game/flow/DemoShootAI.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/flow/ComputerKick.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/striker/ShootAI.hpp"

namespace game {

void DemoShootAI::onSetUp() {
    // Copied once: later changes to forceShootByAI do nothing, and AutoShoot is the switch while
    // running.
    _autoShoot = forceShootByAI;
    moments::Shoot::EventDidPrepareNewTurn.add<&DemoShootAI::OnNewTurn>(this);
}

void DemoShootAI::onStart() {
    startRoutine(startUp());
}

void DemoShootAI::onDestroyed() {
    moments::Shoot::EventDidPrepareNewTurn.remove<&DemoShootAI::OnNewTurn>(this);
}

engine::Routine DemoShootAI::startUp() {
    co_await engine::endOfFrame();
    // The AI keeps, touches do not kick, and the view is the kicker's.
    GoalKeeperHorizontalFly::share->IsAIControl(true);
    ShootAI::shareAI->willBeShootByUser = false;
    SwitchCamera::share->IsFront(true);
}

void DemoShootAI::OnNewTurn() {
    // Runs even with auto shooting off, so a kick scheduled before the switch cannot leak into
    // this turn.
    RunAfter::removeTasks(sceneObject());
    if (_autoShoot) scheduleComputerKick(sceneObject(), shootAfter);
}

} // namespace game
