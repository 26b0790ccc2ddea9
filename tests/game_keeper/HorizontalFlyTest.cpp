#include "KeeperFixture.hpp"

#include <algorithm>

namespace {

class Fly : public KeeperFixture {
protected:
    Fly() { newTurn(0.0f, -16.0f); }

    // The clone's side reach and the keeper's direction, as the fly computation reads them.
    void reach(float left, float right, float direction) {
        clone().nearDistanceLeft = left;
        clone().nearDistanceRight = right;
        keeper()._direction = direction;
    }
    void targetAt(float dx) { target().setPosition(keeperPosition() + glm::vec3(dx, 1.0f, 0.5f)); }
    int move() { return animator().getInteger("move"); }
};

} // namespace

TEST_F(Fly, TheFlyDistanceIsAnnouncedAsAQuarter) {
    fly().setFlyDistance(2.0f);
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 2.0f);
    EXPECT_FLOAT_EQ(lines("GoalKeeperHorizontalFly.EventChangeFlyDistance").back()["value"].get<float>(), 0.5f);
}

TEST_F(Fly, TheSlideCoversWhatTheHandsReachLeavesUpToTheFlyDistance) {
    fly()._deltaDistance = 0.5f;
    struct Case {
        float dx;
        float deltaX, sign;
        int move; // the AI walks toward a target beyond near + 0.3 x fly distance
    };
    const float kx = keeperPosition().x;
    for (const Case& c : {Case{2.0f, 0.5f, 1.0f, -1}, Case{0.3f, -0.5f, 1.0f, 0}, Case{0.96f, 0.16f, 1.0f, -1},
                          Case{0.94f, 0.14f, 1.0f, 0}, Case{-2.0f, 0.5f, -1.0f, 1}, Case{0.0f, -0.8f, 1.0f, 0}}) {
        reach(0.8f, 0.8f, 1.0f);
        targetAt(c.dx);
        fly().calculateFlyingDistance();
        EXPECT_NEAR(fly().deltaX, c.deltaX, 1e-5f) << c.dx;
        EXPECT_EQ(fly()._sign, c.sign) << c.dx;
        EXPECT_EQ(move(), c.move) << c.dx;
        EXPECT_FLOAT_EQ(fly().beginX, kx);
        EXPECT_NEAR(fly().endX, kx + c.deltaX * c.sign, 1e-5f);
        EXPECT_NEAR(fly()._postSaveMoveSpeed, 2.0f * c.deltaX, 1e-5f);
    }

    // Only a direction of exactly 0 takes the right-hand reach.
    for (auto [direction, near] : {std::pair{0.0f, 0.3f}, {0.5f, 0.8f}, {1.0f, 0.8f}}) {
        reach(0.8f, 0.3f, direction);
        targetAt(-0.1f);
        fly().calculateFlyingDistance();
        EXPECT_NEAR(fly().deltaX, 0.1f - near, 1e-5f) << direction;
    }
}

TEST_F(Fly, TheBodySlidesAlongTheCurveDuringTheDiveButNotInACatch) {
    fly()._isShoot = true;
    fly().beginX = 0.0f;
    fly().endX = 1.0f;
    for (float time : {0.1f, 0.5f, 0.9f, 1.1f}) {
        animator().play("save", time);
        fly().onFrame();
        EXPECT_NEAR(keeperPosition().x, std::clamp(fly()._curve.evaluate(time), 0.0f, 1.0f), 1e-5f) << time;
        EXPECT_TRUE(fly().isSaving);
    }
    EXPECT_FLOAT_EQ(keeperPosition().x, 1.0f) << "the curve completes the slide";

    fly().reset();
    fly()._isShoot = true;
    fly().previousIsSaving = false;
    fly().isSaving = false;
    const float x = keeperPosition().x;
    animator().play("save center", 0.5f);
    fly().onFrame();
    EXPECT_FLOAT_EQ(keeperPosition().x, x);
    EXPECT_FALSE(fly().isSaving);
}

TEST_F(Fly, AfterTheDiveTheBodyDriftsOnPastTheVerdictUntilItsTimeIsUp) {
    fly()._isShoot = true;
    fly().beginX = 0.0f;
    fly().endX = 0.0f;
    animator().play("save", 0.5f);
    fly().onFrame();
    fly()._postSaveMoveSpeed = 1.5f;
    fly()._sign = -1.0f;
    animator().play("get up");
    const float start = keeperPosition().x;
    frames(30);
    EXPECT_TRUE(fly().justFinishSaving);
    EXPECT_NEAR(keeperPosition().x - start, -1.5f * 0.5f, 1e-3f);

    fly().finishShoot(false, game::Area::None);
    frames(20);
    EXPECT_NEAR(keeperPosition().x - start, -1.5f * 50.0f / 60.0f, 1e-3f) << "the verdict does not stop the drift";
    frames(20);
    EXPECT_FALSE(fly().justFinishSaving);
    // One second of drift, its last frame included (sixty frames of 1/60 s may fall a hair short).
    const float drift = start - keeperPosition().x;
    EXPECT_TRUE(drift > 1.5f - 1e-3f && drift < 1.5f + 1.5f / 60.0f + 1e-3f) << drift;
    frames(5);
    EXPECT_FLOAT_EQ(start - keeperPosition().x, drift) << "and then no more";

    // A reset ends a drift at once.
    fly()._isShoot = true;
    fly().justFinishSaving = true;
    fly().reset();
    const float held = keeperPosition().x;
    frames(5);
    EXPECT_FLOAT_EQ(keeperPosition().x, held);
}

TEST_F(Fly, SwitchingControlSwapsTheLevelAndAnnouncesIt) {
    levels().setLevel(5);
    fly().IsAIControl(false);
    EXPECT_FALSE(fly().IsAIControl());
    EXPECT_EQ(levels().level(), 13);
    fly().IsAIControl(true);
    EXPECT_EQ(levels().level(), 5);
    const auto events = lines("GoalKeeperHorizontalFly.EventChangeIsAIControl");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2]["value"], false);
    EXPECT_EQ(events.back()["value"], true);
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
