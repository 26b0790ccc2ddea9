#include "game/flow/AutoResetAfterShootFinish.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/moments/GoalDetermine.hpp"
#include "game/moments/Shoot.hpp"
#include "game/shared/RunAfter.hpp"

namespace game {

void AutoResetAfterShootFinish::onStart() {
    _randomNewPos = true;
    moments::GoalDetermine::EventFinishShoot.add<&AutoResetAfterShootFinish::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&AutoResetAfterShootFinish::OnNewTurn>(this);
}

void AutoResetAfterShootFinish::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&AutoResetAfterShootFinish::OnShootFinished>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&AutoResetAfterShootFinish::OnNewTurn>(this);
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
    // Read when the task runs: a switch in the meantime counts.
    RunAfter::runAfter(
        sceneObject(),
        [self = engine::Handle<AutoResetAfterShootFinish>(this)] {
            if (self) DemoShoot::share->Reset(self->_randomNewPos);
        },
        resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
    RunAfter::removeTasks(sceneObject());
}

} // namespace game
