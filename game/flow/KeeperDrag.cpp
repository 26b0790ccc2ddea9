#include "game/flow/KeeperDrag.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/presentation/SwitchCamera.hpp"

namespace game {

namespace {

constexpr float kReferenceHeight = 960.0f;

// Whether the screen's right points toward +x in the view in use (the kicker's view does, the
// view from behind the goal does not).
bool screenRightIsPlusX() {
    const SwitchCamera* views = SwitchCamera::share.get();
    const engine::SceneObject* view =
        views ? (views->IsFront() ? views->_cameraFront.get() : views->_cameraBack.get()) : nullptr;
    return !view || view->transformDirection({1.0f, 0.0f, 0.0f}).x >= 0.0f;
}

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
        _pressed = pointer.position.y <= _lowerPart * static_cast<float>(world().screen().height());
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
    const bool towardPlusX = (_side > 0) == screenRightIsPlusX();
    towardPlusX ? fly->MoveGKToLeft() : fly->MoveGKToRight();
}

} // namespace game
