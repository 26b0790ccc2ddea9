/*
 * Turns one pointer press into keeper movement, either a walk while it is held or a dive on
 * release. Each press records where and when it began, and the following frames compare the
 * pointer with that start. Walk and swipe are tracked side by side, so a fast sideways swipe may
 * also walk the keeper before it dives.
 */
#include "game/flow/KeeperDrag.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/flow/KeeperSwipe.hpp"
#include "game/flow/ScreenSide.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"

#include <algorithm>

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
    const engine::Screen& screen = world().screen();
    if (pointer.down) {
        _pressX = pointer.position.x;
        _pressed = pointer.position.y <= bottomStrip(screen, _lowerPart, _lowerPartLandscape);
        // Swipes begin in the lower half, or in the keeper's strip where that is smaller.
        _swipeFrom = glm::vec2{pointer.position};
        _swipeStart = world().time().realTime();
        // The minimum keeps a negative landscape share negative, so bottomStrip still falls back
        // to the upright share.
        _swiping =
            _pressed && pointer.position.y <= bottomStrip(screen, std::min(_lowerPart, KeeperSwipe::kLowerPart),
                                                          std::min(_lowerPartLandscape, KeeperSwipe::kLowerPart));
        _side = 0;
    }
    // The release frame is left out, so the dive is aimed from the last position seen while the
    // press was down.
    if (_swiping && (pointer.down || pointer.held)) _swipeTo = glm::vec2{pointer.position};
    if (_swiping && pointer.up) {
        _swiping = false;
        dive(*fly);
    }
    if (!_pressed || pointer.up || !(pointer.down || pointer.held)) {
        _pressed = false;
        return;
    }
    // On a 1920-pixel-high screen the zone is 48 pixels. Inside it _side keeps its value: an
    // offset of 60 walks right, going back to 10 still does, and -50 turns the walk left.
    const float zone = _deadZone * static_cast<float>(screen.height()) / kReferenceHeight;
    const float offset = pointer.position.x - _pressX;
    if (offset > zone) _side = 1;
    if (offset < -zone) _side = -1;
    if (_side == 0) return;
    // The keeper's left is +x.
    const bool towardPlusX = (_side > 0) == plusXIsScreenRight(fly->sceneObject().position());
    towardPlusX ? fly->MoveGKToLeft() : fly->MoveGKToRight();
}

void KeeperDrag::dive(const GoalKeeperHorizontalFly& fly) {
    GoalKeeper* keeper = GoalKeeper::share.get();
    if (!keeper) return;
    const glm::vec2 swipe = _swipeTo - _swipeFrom;
    const auto seconds = static_cast<float>(world().time().realTime() - _swipeStart);
    const auto height = static_cast<float>(world().screen().height());
    if (!KeeperSwipe::isSwipe(swipe, seconds, height)) return;
    const glm::vec3 at = fly.sceneObject().position();
    keeper->diveAt(KeeperSwipe::aimOf(swipe, height, at, plusXIsScreenRight(at)));
}

} // namespace game
