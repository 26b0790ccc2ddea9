#include "FlowFixture.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SwipeHint.hpp"
#include "game/shared/TurnReset.hpp"

namespace {

class SwipeHints : public FlowFixture {
protected:
    bool hintShown() { return engine::findWidget<engine::TextLabel>(world(), "SwipeHintLabel") != nullptr; }
    glm::vec2 ballOnScreen() {
        const game::Shoot& shoot = *game::Shoot::share;
        return glm::vec2(shoot.mainCamera()->worldToScreenPoint(shoot.ballObject()->position()));
    }
    void swipe(glm::vec2 from, glm::vec2 to) {
        world().input().pressPointer(from);
        frames(1);
        world().input().movePointer(to);
        frames(1);
        world().input().releasePointer();
        frames(1);
    }
    void kick() {
        const game::SwipePlan plan = game::SwipePlan::toward(*game::Shoot::share, {1.0f, 1.0f});
        swipe(plan.press, plan.release);
    }
    void newTurn() {
        world().service<game::TurnReset>().run(glm::vec2(0.0f, -20.0f));
        frames(1);
    }
    // The three ways a swipe from the ball kicks nothing.
    void rejectedSwipe(int kind) {
        const glm::vec2 ball = ballOnScreen();
        const glm::vec2 moves[] = {{0.0f, 30.0f}, {200.0f, 0.0f}, {20.0f, -200.0f}}; // short, sideways, down
        swipe(ball, ball + moves[kind % 3]);
    }
};

} // namespace

TEST_F(SwipeHints, TheHintShowsUntilTheFirstKickAndAgainAfterThreeRejectedSwipesInARow) {
    ASSERT_TRUE(hintShown());
    EXPECT_EQ(widget<engine::TextLabel>("SwipeHintLabel").text(), "Swipe up from the ball");
    kick();
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
    EXPECT_FALSE(hintShown());

    newTurn();
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_FALSE(hintShown()) << "before rejected swipe " << kind;
        rejectedSwipe(kind);
    }
    EXPECT_EQ(count("Shoot.EventSwipeRejected"), 3u) << "too short, sideways and downward are each rejected";
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
    EXPECT_TRUE(hintShown());
    rejectedSwipe(0);
    EXPECT_TRUE(hintShown()) << "it stays until a kick";
    kick();
    EXPECT_FALSE(hintShown());
}

TEST_F(SwipeHints, AKickBetweenRejectedSwipesStartsTheCountAgain) {
    kick();
    newTurn();
    rejectedSwipe(0);
    rejectedSwipe(1);
    kick();
    newTurn();
    rejectedSwipe(2);
    rejectedSwipe(0);
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(world().findComponent<game::SwipeHint>()->rejectedInARow(), 2);
}

TEST_F(SwipeHints, APressDuringTheFlightBendsAndIsNoRejectedSwipe) {
    kick();
    const glm::vec2 at{320.0f, 400.0f};
    swipe(at, at + glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(count("Shoot.EventSwipeRejected"), 0u);
}

TEST_F(SwipeHints, OnceThePlayerHasKickedANewSceneDoesNotTeachTheSwipeAgain) {
    kick();
    auto& scenes = world().service<engine::SceneManager>();
    ASSERT_TRUE(scenes.load("swipe"));
    frames(2);
    ASSERT_NE(world().findComponent<game::SwipeHint>(), nullptr);
    EXPECT_FALSE(hintShown());
}
