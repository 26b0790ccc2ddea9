/*
 * Creates the slow-motion component, gives it the size of the goal and describes its fields and
 * operations, so that scenarios can set and call them by name.
 */
#include "scenes/parts/SlowMotionBuilder.hpp"

#include "engine/core/World.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/GoalGeometry.hpp"

namespace scenes {

game::SlowMotion& buildSlowMotion(engine::World& world) {
    using game::SlowMotion;
    auto& slowMotion = world.createObject("SlowMotion").addComponent<SlowMotion>();
    // Both sizes come from the shared goal geometry, so a change of the goal there reaches slow
    // motion too.
    slowMotion._goalHalfWidth = GoalGeometry::kHalfWidth;
    slowMotion._goalHeight = GoalGeometry::kBarHeight;
    // Only the time scale gets an explicit range here, from 0.001 to 100; the other fields are
    // registered without one.
    world.service<Descriptions>().add(
        Describe<SlowMotion>(slowMotion, "SlowMotion")
            .field("_slowMotionRange", &SlowMotion::_slowMotionRange)
            // At 0 no physics step would run to raise the clock again.
            .field("_slowMotionTimeScale", &SlowMotion::_slowMotionTimeScale, ValueSpec::between(0.001, 100.0))
            .field("_slowMotionTime", &SlowMotion::_slowMotionTime)
            .field("_slowMotionAfterCount", &SlowMotion::_slowMotionAfterCount)
            .operation("pause", [](SlowMotion& s) { s.pause(); })
            .operation("unPause", [](SlowMotion& s) { s.unPause(); })
            .operation("reset", [](SlowMotion& s) { s.reset(); }));
    return slowMotion;
}

} // namespace scenes
