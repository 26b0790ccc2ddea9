/*
 * Passes a held screen button to the keeper panel's own left or right move, choosing by the shown
 * view.
 */
#include "game/flow/KeeperScreenButtons.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/flow/ScreenSide.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/tuning/GKHorizontalFlyDebug.hpp"

namespace game {

void KeeperScreenButtons::walk(int screenSide) {
    GKHorizontalFlyDebug* control = _control.get();
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
    if (!control || !fly) return;
    // With +x on the screen's right, +1 gives move-left; with +x on the left, it gives move-right.
    const bool towardPlusX = (screenSide > 0) == plusXIsScreenRight(fly->sceneObject().position());
    towardPlusX ? control->OnClick_GKMoveLeft() : control->OnClick_GKMoveRight();
}

} // namespace game
