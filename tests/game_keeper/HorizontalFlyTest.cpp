#include "KeeperFixture.hpp"

#include <algorithm>
#include <string_view>

namespace {

class Fly : public KeeperFixture {
protected:
    Fly() { newTurn(0.0f, -16.0f); }

    // The clone's side reach: its two points this far out, measured as every physics step does.
    void reach(float left, float right) {
        const glm::vec3 c = clone().sceneObject().position();
        clone()._pointLeft->setPosition(c + glm::vec3(left, 0.0f, 0.0f));
        clone()._pointRight->setPosition(c - glm::vec3(right, 0.0f, 0.0f));
        clone().onPhysicsStep();
    }
    // The target marker dx to the side of the keeper, with the keeper's side of it evaluated.
    void targetAt(float dx) {
        target().setPosition(keeperPosition() + glm::vec3(dx, 1.0f, 0.5f));
        keeper().evaluateTarget();
    }
    int move() { return animator().getInteger("move"); }
    // The slide of a dive from here: the body's x once the save state's curve is complete.
    float slideEnd() {
        fly().eventShoot();
        animator().play("save", 1.1f);
        fly().onFrame();
        return keeperPosition().x;
    }
};

} // namespace

TEST_F(Fly, TheFlyDistanceIsAnnouncedAsAQuarter) {
    fly().setFlyDistance(2.0f);
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 2.0f);
    EXPECT_FLOAT_EQ(lines("GoalKeeperHorizontalFly.EventChangeFlyDistance").back()["value"].get<float>(), 0.5f);
}

TEST_F(Fly, TheSlideCoversWhatTheHandsReachLeavesUpToTheFlyDistance) {
    fly().setFlyDistance(0.5f);
    struct Case {
        float dx;
        float deltaX, sign; // as the keeper stands: negative where the hand reaches without a slide
        int move;           // the AI walks toward a target beyond near + 0.3 x fly distance
        float slide;        // of the dive: never away from the ball, the arms bend in instead
    };
    for (const Case& c :
         {Case{2.0f, 0.5f, 1.0f, -1, 0.5f}, Case{0.3f, -0.5f, 1.0f, 0, 0.0f}, Case{0.96f, 0.16f, 1.0f, -1, 0.16f},
          Case{0.94f, 0.14f, 1.0f, 0, 0.14f}, Case{-2.0f, 0.5f, -1.0f, 1, 0.5f}, Case{0.0f, -0.8f, 1.0f, 0, 0.0f}}) {
        keeper().reset();
        const float kx = keeperPosition().x;
        reach(0.8f, 0.8f);
        targetAt(c.dx);
        fly().calculateFlyingDistance();
        EXPECT_EQ(move(), c.move) << c.dx;
        EXPECT_NEAR(fly()._postSaveMoveSpeed, 2.0f * c.deltaX, 1e-5f) << c.dx;
        EXPECT_NEAR(slideEnd(), kx + c.slide * c.sign, 1e-5f) << c.dx;
    }

    // Only a target far enough toward -x to give a direction of exactly 0 takes the right-hand
    // reach; just short of it, or straight ahead (0.5), the left-hand one.
    for (auto [dx, near] : {std::pair{-0.5f, 0.3f}, {-0.39f, 0.8f}, {0.0f, 0.8f}}) {
        keeper().reset();
        reach(0.8f, 0.3f);
        targetAt(dx);
        fly().calculateFlyingDistance();
        EXPECT_NEAR(fly()._postSaveMoveSpeed, 2.0f * (std::abs(dx) - near), 1e-5f) << dx;
    }
}

TEST_F(Fly, ADiveThatBeginsBeforeAnyFrameSawTheBallSlidesTowardTheLiveTarget) {
    fly().setFlyDistance(1.0f);
    reach(0.8f, 0.8f);
    // A first fly computation with the target on the other side, as the last kick left it.
    targetAt(-2.0f);
    fly().calculateFlyingDistance();
    for (float side : {1.0f, -1.0f}) {
        keeper().reset();
        const float kx = keeperPosition().x;
        // The dive begins in the physics step right after the kick: no standing frame in between.
        fly().eventShoot();
        targetAt(1.5f * side);
        animator().play("save", 1.1f);
        fly().onFrame();
        EXPECT_NEAR(keeperPosition().x, kx + 0.7f * side, 1e-5f) << "toward the target " << side;

        // It follows the target as it bends on, from where the dive began, until the ball meets him.
        target().setPosition(target().position() + glm::vec3(0.2f * side, 0.0f, 0.0f));
        fly().onFrame();
        EXPECT_NEAR(keeperPosition().x, kx + 0.9f * side, 1e-5f) << side;
        keeper().freezeDiveHeight();
        target().setPosition(target().position() + glm::vec3(0.3f * side, 0.0f, 0.0f));
        fly().onFrame();
        EXPECT_NEAR(keeperPosition().x, kx + 0.9f * side, 1e-5f) << "no more after a touch " << side;
        fly().reset();
    }
}

TEST_F(Fly, TheBodySlidesAlongTheCurveDuringTheDiveButNotInACatch) {
    const float kx = keeperPosition().x;
    fly().eventShoot();
    animator().play("save center", 0.5f);
    fly().onFrame();
    EXPECT_FLOAT_EQ(keeperPosition().x, kx) << "a catch in front slides nothing";

    // A dive that slides one metre toward +x.
    reach(0.8f, 0.8f);
    fly().setFlyDistance(1.0f);
    targetAt(2.0f);
    fly().calculateFlyingDistance();
    for (float time : {0.1f, 0.5f, 0.9f, 1.1f}) {
        animator().play("save", time);
        fly().onFrame();
        EXPECT_NEAR(keeperPosition().x, kx + std::clamp(fly()._curve.evaluate(time), 0.0f, 1.0f), 1e-5f) << time;
    }
    EXPECT_NEAR(keeperPosition().x, kx + 1.0f, 1e-5f) << "the curve completes the slide";
}

TEST_F(Fly, AfterTheDiveTheBodyDriftsOnPastTheVerdictUntilItsTimeIsUp) {
    // A slide of 0.75 toward -x, close enough that the AI does not walk: the drift runs at 1.5.
    reach(0.5f, 0.5f);
    fly().setFlyDistance(3.0f);
    targetAt(-1.25f);
    fly().calculateFlyingDistance();
    ASSERT_FLOAT_EQ(fly()._postSaveMoveSpeed, 1.5f);
    ASSERT_EQ(move(), 0);
    const auto dive = [this] {
        reach(0.5f, 0.5f);
        targetAt(-1.25f);
        fly().eventShoot();
        animator().play("save", 0.5f);
        fly().onFrame();
        animator().play("get up");
    };
    dive();
    const float start = keeperPosition().x;
    frames(30);
    EXPECT_NEAR(keeperPosition().x - start, -1.5f * 0.5f, 1e-3f);

    fly().finishShoot(false, game::Area::None);
    frames(20);
    EXPECT_NEAR(keeperPosition().x - start, -1.5f * 50.0f / 60.0f, 1e-3f) << "the verdict does not stop the drift";
    frames(20);
    // One second of drift, its last frame included (sixty frames of 1/60 s may fall a hair short).
    const float drift = start - keeperPosition().x;
    EXPECT_TRUE(drift > 1.5f - 1e-3f && drift < 1.5f + 1.5f / 60.0f + 1e-3f) << drift;
    frames(5);
    EXPECT_FLOAT_EQ(start - keeperPosition().x, drift) << "and then no more";

    // A reset ends a drift at once.
    dive();
    const float slid = keeperPosition().x;
    frames(1);
    ASSERT_LT(keeperPosition().x, slid) << "drifting again";
    fly().reset();
    const float held = keeperPosition().x;
    frames(5);
    EXPECT_FLOAT_EQ(keeperPosition().x, held);
}

TEST_F(Fly, TheDriftStartsWhenTheDiveGivesWayToTheRecoveryNotToAStandingState) {
    reach(0.5f, 0.5f);
    fly().setFlyDistance(3.0f);
    targetAt(-1.25f);
    fly().calculateFlyingDistance();
    fly().eventShoot();
    for (const char* next : {"idle", "move left", "save center"}) {
        animator().play("save", 0.5f);
        fly().onFrame();
        const float x = keeperPosition().x;
        animator().play(next);
        fly().onFrame();
        const bool drifts = keeperPosition().x != x;
        EXPECT_EQ(drifts, std::string_view(next) == "save center") << next;
    }
}

TEST_F(Fly, OnlyASwitchOfControlSwapsTheLevelAndEverySayIsAnnounced) {
    levels().setLevel(5); // from 1: the AI told again that it keeps must not fall back to 1
    // Who keeps, said on every turn: (value, level after it).
    const std::pair<bool, int> says[] = {{true, 5}, {true, 5}, {false, 13}, {false, 13}, {true, 5}, {true, 5}};
    for (auto [ai, level] : says) {
        const std::size_t changes = count("GoalKeeperLevel.EventChangeLevel");
        const bool switches = ai != fly().IsAIControl();
        fly().IsAIControl(ai);
        EXPECT_EQ(fly().IsAIControl(), ai);
        EXPECT_EQ(levels().level(), level) << ai;
        EXPECT_EQ(count("GoalKeeperLevel.EventChangeLevel"), changes + (switches ? 1u : 0u)) << ai;
        EXPECT_EQ(lines("GoalKeeperHorizontalFly.EventChangeIsAIControl").back()["value"], ai);
    }
    EXPECT_EQ(count("GoalKeeperHorizontalFly.EventChangeIsAIControl"), 1u + std::size(says))
        << "the start's hand-over and every say";
}

TEST_F(Fly, APlayerKeeperWalksOnlyWhileAFingerIsDown) {
    fly().IsAIControl(false);
    const float start = keeperPosition().x;
    fly().MoveGKToLeft();
    frames(30);
    EXPECT_EQ(move(), 0);
    EXPECT_FLOAT_EQ(keeperPosition().x, start) << "no touch: the walk stops before it starts";

    world().input().setTouchCount(1);
    fly().MoveGKToLeft();
    frames(30);
    EXPECT_NEAR(keeperPosition().x - start, 1.04f * 0.5f, 2e-3f) << "toward +x at the human level's speed";
    fly().MoveGKToRight();
    frames(30);
    EXPECT_NEAR(keeperPosition().x - start, 0.0f, 2e-3f);
    world().input().setTouchCount(0);
    frames(1);
    EXPECT_EQ(move(), 0);
}

TEST_F(Fly, TheKeeperNeverLeavesTheGoalMouth) {
    // Half a body inside each post: the posts' centres, less the keeper's half width.
    const float inside = game::GoalDetermine::share->_poleRight->position().x - game::GoalKeeper::kHalfBody;
    ASSERT_LT(inside, 3.66f);
    float widest = 0.0f;
    const auto watch = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            widest = std::max(widest, std::abs(keeperPosition().x));
        }
    };
    levels().setLevel(12); // the fastest walk
    for (float side : {1.0f, -1.0f}) {
        // The walk toward a target beyond the post.
        keeper().sceneObject().setPosition({3.0f * side, 0.0f, -0.5f});
        reach(0.5f, 0.5f);
        fly().eventShoot();
        targetAt(2.0f * side);
        watch(60);
        EXPECT_NEAR(std::abs(keeperPosition().x), inside, 1e-4f) << "walked up to the post " << side;

        // The slide of a long dive there, and the drift after it, with no walk to hold him in.
        rootMotion()._shouldMove = false;
        fly().setFlyDistance(3.0f);
        keeper().sceneObject().setPosition({3.0f * side, 0.0f, -0.5f});
        reach(0.5f, 0.5f);
        targetAt(4.0f * side);
        animator().play("save", 0.1f);
        watch(90);
        EXPECT_EQ(animator().currentStateName(), "get up") << "dived and drifted";
        fly().reset();
        keeper().reset();
        rootMotion()._shouldMove = true;
    }
    EXPECT_LE(widest, inside + 1e-4f);

    // Placed for a ball wide out near the line, where the bisector crosses his line beyond the post.
    shoot().reset(12.0f, -1.0f);
    keeper().reset();
    EXPECT_NEAR(keeperPosition().x, inside, 1e-4f);
    EXPECT_FLOAT_EQ(keeperPosition().z, -0.5f);

    // After a goal, the recovery's end puts the keeper back in the middle of his line, not on the
    // line next to the ball in the net.
    levels().setLevel(0);
    newTurn(-3.0f, -16.0f);
    ASSERT_EQ(shootAt({3.2f, 0.4f}), std::optional<bool>(true));
    for (int i = 0; i < 300 && animator().currentStateName() != "idle"; ++i)
        frames(1);
    ASSERT_EQ(animator().currentStateName(), "idle");
    EXPECT_NEAR(glm::length(keeperPosition() - glm::vec3(0.0f, 0.0f, -0.5f)), 0.0f, 1e-4f);
    EXPECT_GT(glm::length(keeperPosition() - shoot().ballObject()->position()), 2.0f) << "the ball is in the corner";
}
