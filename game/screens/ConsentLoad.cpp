/*
 * Starts one of two routines, which loads the next scene either after a fixed wait or once
 * mayLeave, asked every frame, agrees.
 */
#include "game/screens/ConsentLoad.hpp"

#include "engine/core/Pacing.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace game {

void ConsentLoad::onStart() {
    startRoutine(world().service<engine::Pacing>().classic ? startnextscene() : whenSettled());
}

engine::Routine ConsentLoad::startnextscene() {
    co_await engine::realSeconds(kWaitSeconds);
    world().service<engine::SceneManager>().load(kNextScene);
}

bool ConsentLoad::mayLeave() const {
    const ConsentScript* script = exchange.get();
    if (!script || script->settled()) return true;
    if (script->formUp()) return false;
    const auto since = script->waitingSince();
    // The limit counts from the pending request, not from the scene's start: asked at 3 s, it lets
    // go from 8 s on. With nothing pending it keeps waiting.
    return since && world().time().realTime() - *since >= kUnansweredSeconds;
}

engine::Routine ConsentLoad::whenSettled() {
    co_await engine::realSeconds(kTitleSeconds);
    while (!mayLeave())
        co_await engine::nextFrame();
    world().service<engine::SceneManager>().load(kNextScene);
}

} // namespace game
