#include "game/flow/DemoGoalKeeper.hpp"

#include "game/flow/ComputerKick.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/tuning/GKHorizontalFlyDebug.hpp"

namespace game {

void DemoGoalKeeper::onSetUp() {
    _autoShoot = forceGKAtInit;
    moments::Shoot::EventDidPrepareNewTurn.add<&DemoGoalKeeper::OnNewTurn>(this);
}

void DemoGoalKeeper::onStart() {
    startRoutine(startUp());
}

void DemoGoalKeeper::onDestroyed() {
    moments::Shoot::EventDidPrepareNewTurn.remove<&DemoGoalKeeper::OnNewTurn>(this);
}

engine::Routine DemoGoalKeeper::startUp() {
    co_await engine::endOfFrame();
    // The keeper panel hands the keeper over; a player who keeps looks from behind the goal.
    GKHorizontalFlyDebug::share->OnToggle_BeGoalKeeper(forceGKAtInit);
    SwitchCamera::share->IsFront(!forceGKAtInit);
}

void DemoGoalKeeper::OnNewTurn() {
    if (_autoShoot) scheduleComputerKick(sceneObject(), shootAfter);
}

} // namespace game
