/*
 * Passes on the pointer only for presses that began above the lower strip, and an idle state
 * otherwise.
 */
#include "game/flow/KickerPointer.hpp"

#include "engine/core/World.hpp"
#include "game/flow/ScreenSide.hpp"

namespace game {

engine::PointerState KickerPointer::pointer() const {
    const engine::PointerState pointer = world().input().player().pointer();
    follow(pointer);
    return _kickersPress ? pointer : engine::PointerState{};
}

void KickerPointer::onAfterFrame() {
    follow(world().input().player().pointer());
}

void KickerPointer::follow(const engine::PointerState& pointer) const {
    // Only a new press changes the owner, so a drag across the strip's edge stays with whoever
    // began it.
    if (pointer.down)
        _kickersPress = pointer.position.y > bottomStrip(world().screen(), _lowerPart, _lowerPartLandscape);
}

} // namespace game
