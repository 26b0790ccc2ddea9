/*
 * Checks that the keeper's two walking buttons agree with the screen in both views, from the
 * kicker's side and from behind the goal. The keeper's position is projected through the shown
 * camera before and after a button is held, and the sign of the difference in pixels gives the
 * direction. Each test settles the view first, because the same walk crosses the screen the
 * opposite way in the other one.
 */
#include "FlowFixture.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/DemoGoalKeeper.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/RunAfter.hpp"

namespace {

class KeeperButtons : public FlowFixture {
protected:
    explicit KeeperButtons(const std::string& scene) : FlowFixture(scene) {}

    // Where the shown view's camera puts the keeper across the screen (pixels).
    float keeperScreenX() {
        // The camera is chosen anew on each call, so two readings compare only while the view
        // stays the same.
        const game::SwitchCamera& views = *game::SwitchCamera::share;
        const engine::SceneObject& view = views.IsFront() ? *views._cameraFront : *views._cameraBack;
        return view.getComponent<engine::Camera>()
            ->worldToScreenPoint(game::GoalKeeper::share->sceneObject().position())
            .x;
    }
    // Holds the button for half a second; how far the keeper went across the screen.
    float hold(const char* button) {
        auto& b = widget<engine::Button>(button);
        const float before = keeperScreenX();
        b.press();
        frames(30);
        b.release();
        frames(1);
        return keeperScreenX() - before;
    }
    void expectEachButtonWalksTowardItsSide() {
        // Ten pixels rule out a keeper who barely moves; the second walk starts where the first
        // ended.
        EXPECT_LT(hold("GKMoveLeftButton"), -10.0f) << "Left walks toward the screen's left";
        EXPECT_GT(hold("GKMoveRightButton"), 10.0f) << "Right walks toward the screen's right";
    }
};

// TEST_F builds its fixture without arguments, so each view has a class that passes on its scene.
class FromTheKicker : public KeeperButtons {
protected:
    FromTheKicker() : KeeperButtons("swipe") {}
};

class FromBehindTheGoal : public KeeperButtons {
protected:
    FromBehindTheGoal() : KeeperButtons("player-keeps") {}
};

} // namespace

TEST_F(FromTheKicker, TheKeepersButtonsFollowTheScreen) {
    widget<engine::Toggle>("GKBeGoalKeeperToggle").setIsOn(true);
    frames(1);
    ASSERT_TRUE(game::SwitchCamera::share->IsFront());
    expectEachButtonWalksTowardItsSide();
}

TEST_F(FromBehindTheGoal, TheKeepersButtonsFollowTheScreen) {
    // No computer kick: the keeper would dive for it.
    auto& controller = *world().findComponent<game::DemoGoalKeeper>();
    // The switch leaves the first turn's kick scheduled, so the pending tasks are removed too.
    controller.AutoShoot(false);
    game::RunAfter::removeTasks(controller.sceneObject());
    ASSERT_FALSE(game::SwitchCamera::share->IsFront());
    expectEachButtonWalksTowardItsSide();
}
