/*
 * Notes on a suspending routine's promise what it waits for; promise.world must be set before the
 * first wait.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/World.hpp"

namespace engine {

void WaitAwaitable::await_suspend(Routine::Handle handle) const {
    auto& promise = handle.promise();
    Time& time = promise.world->time();
    promise.wait.kind = kind;
    promise.wait.suspendedFrame = time.frameCount();
    // An absolute deadline: 0.5 seconds asked at 10.0 stores 10.5.
    if (kind == RoutineWait::Kind::GameSeconds) promise.wait.until = time.time() + seconds;
    if (kind == RoutineWait::Kind::RealSeconds) promise.wait.until = time.realTime() + seconds;
}

} // namespace engine
