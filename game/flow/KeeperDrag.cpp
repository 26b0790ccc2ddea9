#include "game/flow/KeeperDrag.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/flow/ScreenSide.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"

namespace game {

namespace {

constexpr float kReferenceHeight = 960.0f;

} // namespace

void KeeperDrag::onFrame() {
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
    const engine::PointerState pointer = world().input().player().pointer();
    if (!fly || fly->IsAIControl()) {
        _pressed = false;
        return;
    }
    if (pointer.down) {
        _pressX = pointer.position.x;
        _pressed = pointer.position.y <= bottomStrip(world().screen(), _lowerPart, _lowerPartLandscape);
        _side = 0;
    }
    if (!_pressed || pointer.up || !(pointer.down || pointer.held)) {
        _pressed = false;
        return;
    }
    const float zone = _deadZone * static_cast<float>(world().screen().height()) / kReferenceHeight;
    const float offset = pointer.position.x - _pressX;
    if (offset > zone) _side = 1;
    if (offset < -zone) _side = -1;
    if (_side == 0) return;
    // The keeper's left is +x.
    const bool towardPlusX = (_side > 0) == plusXIsScreenRight(fly->sceneObject().position());
    towardPlusX ? fly->MoveGKToLeft() : fly->MoveGKToRight();
}

} // namespace game
