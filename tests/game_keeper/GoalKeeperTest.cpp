/*
 * Tests the keeper mostly by placing the ball and its predicted crossing point by hand and calling
 * single steps of the keeper directly, without playing a shot. The crossing point is turned into
 * direction, distance and height, which drive the dive animation on the keeper and on a clone, and
 * the length of the clone's state gives the time window for a dive. The ball comes from negative z
 * toward the goal line at z = 0, and the keeper stands at z = -0.5. After the target or the keeper
 * has moved, evaluateTarget() has to run before a jump or a hand reach is checked.
 */
#include "KeeperFixture.hpp"

#include "engine/physics/Collision.hpp"
#include "game/judging/Pole.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

class Keeper : public KeeperFixture {
protected:
    Keeper() { newTurn(0.0f, -16.0f); }

    // Arms the keeper for a shot with the ball and its predicted crossing point placed by hand.
    void arm(glm::vec3 ballAt, glm::vec3 velocity, glm::vec3 crossing) {
        keeper().eventShootBegin();
        // Without gravity the ball keeps the velocity given here, so the time it needs to the
        // target is simply depth over speed.
        ball().setUseGravity(false);
        ball().setPosition(ballAt);
        ball().setVelocity(velocity);
        target().setPosition(crossing);
    }

    void aimAt(float dx, float y) {
        // The offset of 0.5 in z puts the target on the goal line, half a metre behind a keeper
        // standing at z = -0.5.
        target().setPosition(keeperPosition() + glm::vec3(dx, y, 0.5f));
        keeper().evaluateTarget();
    }

    engine::Collision ballContact() {
        engine::Collision contact;
        contact.object = shoot().ballObject();
        contact.contactCount = 1;
        return contact;
    }

    // The longest time before the ball's arrival at which a dive may start. It is read from the
    // clone, so it does not depend on what the keeper's own animator is playing.
    float window() { return cloneAnimator().currentStateLength() * keeper()._delayFactor; }
};

} // namespace

TEST_F(Keeper, TargetOffsetsMapToDirectionDistanceAndHeight) {
    struct Case {
        float dx, y;
        float direction, distance, height;
    };
    // The cases fit three clamped ramps. Direction is 0.5 + dx / 0.8, so 0.2 gives 0.75. Distance
    // runs from 0 at 0.4 m to the side to 1 at 2.4 m, so 1.4 gives 0.5. Height runs from 0 at 0.3
    // m to 1 at 1.8 m, so 0.675 gives 0.25.
    const Case cases[] = {
        {0.0f, 1.05f, 0.5f, 0.0f, 0.5f}, {0.2f, 0.0f, 0.75f, 0.0f, 0.0f}, {-0.4f, 0.3f, 0.0f, 0.0f, 0.0f},
        {1.4f, 1.8f, 1.0f, 0.5f, 1.0f},  {-3.0f, 2.9f, 0.0f, 1.0f, 1.0f}, {2.4f, 0.675f, 1.0f, 1.0f, 0.25f},
    };
    for (const Case& c : cases) {
        aimAt(c.dx, c.y);
        EXPECT_NEAR(keeper().direction(), c.direction, 1e-5f) << c.dx;
        EXPECT_NEAR(keeper().distance(), c.distance, 1e-5f) << c.dx;
        EXPECT_NEAR(keeper().height(), c.height, 1e-5f) << c.y;
    }
}

TEST_F(Keeper, StandsOnTheBisectorOfThePostsAtItsLine) {
    const glm::vec3 left = game::GoalDetermine::share->_poleLeft->position();
    const glm::vec3 right = game::GoalDetermine::share->_poleRight->position();
    // Drops the height, so the angles to the posts are compared on the ground, and normalizes, so
    // the dot product is the cosine.
    const auto flat = [](glm::vec3 v) { return glm::normalize(glm::vec2(v.x, v.z)); };
    for (glm::vec2 spot : {glm::vec2(0.0f, -18.0f), glm::vec2(-10.0f, -16.0f), glm::vec2(12.0f, -15.0f)}) {
        newTurn(spot.x, spot.y);
        const glm::vec3 b = shoot().ballObject()->position();
        const glm::vec3 k = keeperPosition();
        EXPECT_FLOAT_EQ(k.z, -0.5f);
        EXPECT_FLOAT_EQ(k.y, 0.0f);
        const float toLeft = std::acos(glm::dot(flat(left - b), flat(k - b)));
        const float toRight = std::acos(glm::dot(flat(k - b), flat(right - b)));
        EXPECT_NEAR(toLeft, toRight, 1e-4f) << spot.x;
    }
    newTurn(0.0f, -18.0f);
    EXPECT_NEAR(keeperPosition().x, 0.0f, 1e-5f) << "a central ball puts the keeper on the centre line";

    // A ball on or behind the keeper's line (in the net after a goal) gives no angle to cover: the
    // keeper goes to the middle of his line, not to the ball.
    for (glm::vec2 at : {glm::vec2(2.0f, -0.2f), glm::vec2(-3.0f, 1.2f), glm::vec2(0.5f, -0.5f)}) {
        // The ball goes first, because the keeper's reset takes his place from where the ball
        // lies.
        shoot().reset(at.x, at.y);
        keeper().reset();
        EXPECT_NEAR(glm::length(keeperPosition() - glm::vec3(0.0f, 0.0f, -0.5f)), 0.0f, 1e-5f) << at.x;
    }
}

TEST_F(Keeper, DivesOnlyWhenTheBallComesOnWithinTheDiveWindow) {
    aimAt(1.5f, 1.0f);
    const float w = window();
    ASSERT_GT(w, 0.3f);
    struct Case {
        const char* what;
        float depth;     // from ball to target
        float velocityZ; // of the ball
        bool dives;
    };
    // At speed 10 a depth of 10 x w is exactly one window away, so the last two cases arrive in
    // 1.05 w and 0.5 w. The dive has to stay last: the checks after the loop read the start time
    // it leaves behind.
    const Case cases[] = {{"a ball standing still", 3.0f, 0.0f, false},
                          {"a ball going back", 3.0f, -10.0f, false},
                          {"a target behind the ball", -1.0f, 10.0f, false},
                          {"a ball still too far", 10.0f * w * 1.05f, 10.0f, false},
                          {"a ball within the window", 10.0f * w * 0.5f, 10.0f, true}};
    for (const Case& c : cases) {
        newTurn(0.0f, -16.0f);
        arm({0.0f, 1.0f, -c.depth}, {0.0f, 0.0f, c.velocityZ}, {1.5f, 1.0f, 0.0f});
        keeper().evaluateTarget();
        keeper().checkJump();
        EXPECT_EQ(keeper().isJumped(), c.dives) << c.what;
        EXPECT_EQ(animator().currentStateName(), c.dives ? "save" : "idle") << c.what;
    }
    // The ball arrives in half a window, so the other half is already lost and is skipped in the
    // animation, scaled by the predict factor.
    EXPECT_NEAR(keeper().startTime(), (w - 0.5f * w) * keeper()._predictFactor, 1e-4f);
    EXPECT_NEAR(animator().currentNormalizedTime(), keeper().startTime(), 1e-5f) << "the dive starts part-way in";

    // A ball exactly one window away starts the dive from its beginning.
    newTurn(0.0f, -16.0f);
    arm({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.5f, 1.0f, 0.0f});
    keeper().evaluateTarget();
    // At speed 1 the distance equals the time, so this depth is one whole window and nothing is
    // skipped.
    ball().setPosition({0.0f, 1.0f, -window()});
    keeper().checkJump();
    EXPECT_TRUE(keeper().isJumped());
    EXPECT_EQ(keeper().startTime(), 0.0f);
}

TEST_F(Keeper, ABallCloseToTheKeeperIsCaughtInFrontAndAWiderOneDivedFor) {
    // 0.59 and 0.6 stand on either side of the limit between a catch and a dive.
    for (auto [dx, state] :
         {std::pair{0.59f, "save center"}, {0.6f, "save"}, {-0.59f, "save center"}, {-2.0f, "save"}}) {
        aimAt(dx, 1.0f);
        keeper().doJump(0.0f);
        EXPECT_EQ(animator().currentStateName(), state) << dx;
    }
}

TEST_F(Keeper, HandsReachByTheSideOfTheTargetWhereTheBallWillPassInFrontOfTheKeeper) {
    keeper().setHandReach(1.0f);
    keeper().eventShootBegin();
    animator().play("save", 0.1f);
    const glm::vec3 ballAt = keeperPosition() + glm::vec3(0.0f, 1.0f, -1.0f);
    ball().setPosition(ballAt);
    // The 1.5 is the depth from the ball, 1 m in front of the keeper, to the target half a metre
    // behind him.
    const float expected = keeper().orrinFreeHitWeight.evaluate(0.1f) * keeper().distanceWeight.evaluate(1.5f);
    ASSERT_GT(expected, 0.0f);
    ASSERT_LT(2.0f * expected, 1.0f) << "the factor 2 must show below the clamp";
    struct Case {
        float dx;
        float left, right;
    };
    // The expected weights fit 2 x direction for the left hand and 2 x (1 - direction) for the
    // right: dead ahead, at 0.5, both get the plain weight, and at either end one hand gets double
    // and the other none.
    for (const Case& c :
         {Case{1.0f, 2.0f * expected, 0.0f}, Case{0.0f, expected, expected}, Case{-1.0f, 0.0f, 2.0f * expected}}) {
        aimAt(c.dx, 1.0f);
        keeper().onIkPass(0);
        EXPECT_NEAR(animator().getIkPositionWeight(engine::IkGoal::LeftHand), c.left, 1e-5f) << c.dx;
        EXPECT_NEAR(animator().getIkPositionWeight(engine::IkGoal::RightHand), c.right, 1e-5f) << c.dx;
        // Not the crossing of the goal line half a metre behind the keeper: the same straight path
        // where it passes just in front of him.
        const glm::vec3 meet = keeperPosition() - glm::vec3(0.0f, 0.0f, game::GoalKeeper::kReachAhead);
        const glm::vec3 onPath = ballAt + (target().position() - ballAt) * ((meet.z - ballAt.z) / 1.5f);
        EXPECT_NEAR(glm::length(animator().getIkPosition(engine::IkGoal::LeftHand) - onPath), 0.0f, 1e-5f) << c.dx;
        EXPECT_NEAR(glm::length(animator().getIkPosition(engine::IkGoal::RightHand) - onPath), 0.0f, 1e-5f) << c.dx;
    }

    keeper().setHandReach(0.25f);
    aimAt(1.0f, 1.0f);
    keeper().onIkPass(0);
    EXPECT_NEAR(animator().getIkPositionWeight(engine::IkGoal::LeftHand), 0.5f * expected, 1e-5f)
        << "the level's hands scale the reach";
    // Back to full reach, so that the zeros below cannot come from a small hand reach.
    keeper().setHandReach(1.0f);

    aimAt(1.0f, 2.5f);
    keeper().onIkPass(0);
    EXPECT_EQ(animator().getIkPositionWeight(engine::IkGoal::LeftHand), 0.0f) << "no reach at 2.5 m or higher";

    aimAt(1.0f, 1.0f);
    keeper().reset(); // back to idle
    keeper().onIkPass(0);
    EXPECT_EQ(animator().getIkPositionWeight(engine::IkGoal::LeftHand), 0.0f) << "no reach outside a save";
}

TEST_F(Keeper, AfterATouchTheHandsLetGoOverAFewFramesOfGameTimeWhereTheyMetTheBall) {
    for (float timeScale : {1.0f, 0.5f}) {
        world().time().setTimeScale(timeScale);
        keeper().reset();
        // Both hands at half weight on the stretched dive, so a fade shows below the clamp.
        keeper().setHandReach(0.5f);
        keeper().eventShootBegin();
        ball().setUseGravity(false);
        ball().setPosition(keeperPosition() + glm::vec3(0.0f, 1.0f, -3.0f));
        ball().setVelocity({0.0f, 0.0f, 0.5f});
        animator().play("save", 0.8f);
        aimAt(0.0f, 1.0f);
        keeper().onIkPass(0);
        const float full = animator().getIkPositionWeight(engine::IkGoal::LeftHand);
        const glm::vec3 met = animator().getIkPosition(engine::IkGoal::LeftHand);
        ASSERT_NEAR(full, 0.5f, 1e-5f);

        keeper().freezeDiveHeight();
        // Moving the target after the touch shows that the hands hold their stored place and do
        // not go on following the path.
        target().setPosition(target().position() + glm::vec3(0.0f, 0.8f, 0.0f)); // the parried ball's path
        std::vector<float> weights;
        const double start = world().time().time();
        // Counted in game time, so at half speed the loop runs about twice as many frames. The
        // extra 0.05 s lets the last sample fall after the fade has ended.
        while (world().time().time() - start < game::GoalKeeper::kReachFade + 0.05) {
            frames(1);
            keeper().onIkPass(0);
            weights.push_back(animator().getIkPositionWeight(engine::IkGoal::LeftHand));
            EXPECT_EQ(animator().getIkPosition(engine::IkGoal::LeftHand), met) << "the hands stay where they met it";
        }
        ASSERT_GE(weights.size(), 4u) << "a few frames";
        EXPECT_GT(weights.front(), 0.5f * full) << "not dropped at once: a glove snapped back hits the ball again";
        for (std::size_t i = 1; i < weights.size(); ++i)
            EXPECT_LT(weights[i], weights[i - 1] + 1e-6f) << i;
        EXPECT_EQ(weights.back(), 0.0f) << "and let go";
        // The first sample is taken after one frame, so weights[1] is two frames into the fade.
        EXPECT_NEAR(weights[1], full * (1.0f - 2.0f * kFrame * timeScale / game::GoalKeeper::kReachFade), 1e-3f)
            << "evenly over the fade, on the game clock " << timeScale;
    }
    world().time().setTimeScale(1.0f);
}

TEST_F(Keeper, ParametersFollowTheBallOnlyBeforeTheGoalLineAndHeightOnlyUntilATouch) {
    arm({0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 20.0f}, {2.4f, 1.8f, 0.0f});
    keeper().onPhysicsStep();
    EXPECT_FLOAT_EQ(animator().getFloat("distance"), 1.0f);
    EXPECT_FLOAT_EQ(cloneAnimator().getFloat("distance"), 1.0f) << "the clone hears the same";
    EXPECT_FLOAT_EQ(animator().getFloat("height"), 1.0f);

    keeper().freezeDiveHeight();
    // A height of 0.3 would evaluate to 0, so the 1 kept in the animator shows the freeze, while
    // the distance still moves to (1.4 - 0.4) / 2 = 0.5.
    target().setPosition({1.4f, 0.3f, 0.0f});
    keeper().onPhysicsStep();
    EXPECT_FLOAT_EQ(animator().getFloat("distance"), 0.5f);
    EXPECT_FLOAT_EQ(animator().getFloat("height"), 1.0f) << "the height stays after a touch";

    ball().setPosition({0.0f, 1.0f, 0.0f});
    target().setPosition({0.4f, 0.3f, 0.0f});
    keeper().onPhysicsStep();
    EXPECT_FLOAT_EQ(keeper().distance(), 0.0f) << "the target is still evaluated";
    EXPECT_FLOAT_EQ(animator().getFloat("distance"), 0.5f) << "but nothing is pushed once the ball is at z >= 0";
}

TEST_F(Keeper, EveryBallContactInALiveShotIsAnnouncedAndAnyContactStopsTheReach) {
    keeper().eventShootBegin();
    keeper().onCollision(ballContact());
    // A second contact in the same shot is announced again, not merged with the first.
    keeper().onCollision(ballContact());
    EXPECT_EQ(count("GoalKeeper.EventBallHitGK"), 2u);
    EXPECT_TRUE(keeper().ballTouched());

    keeper().eventShootFinish(false, game::Area::None);
    keeper().reset();
    EXPECT_FALSE(keeper().ballTouched());
    keeper().onCollision(ballContact());
    EXPECT_EQ(count("GoalKeeper.EventBallHitGK"), 2u) << "after the verdict nothing is announced";
    EXPECT_TRUE(keeper().ballTouched());

    // Clears the touch, so that the flag checked next can only come from the post.
    keeper().reset();
    world().find("PoleLeft")->getComponent<game::Pole>()->onCollision(ballContact());
    EXPECT_TRUE(keeper().ballTouched()) << "a post contact counts as a touch";
}

TEST_F(Keeper, TheClonesDiveLastsAsLongAsTheKeepersAndItsPointsGiveItsReach) {
    levels().setLevel(12);
    for (glm::vec3 p : {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.4f, 1.0f), glm::vec3(1.0f, 1.0f, 0.5f)}) {
        for (engine::Animator* a : {&animator(), &cloneAnimator()}) {
            a->setFloat("direction", p.x);
            a->setFloat("distance", p.y);
            a->setFloat("height", p.z);
        }
        animator().play("save");
        EXPECT_FLOAT_EQ(animator().currentStateLength(), cloneAnimator().currentStateLength());
    }
    // The last parameters of the loop, a far dive to the left, are still set while these frames
    // pose the clone and measure its reach.
    frames(2);
    const float cloneX = clone().sceneObject().position().x;
    EXPECT_FLOAT_EQ(clone().nearDistanceLeft(), std::abs(clone()._pointLeft->position().x - cloneX));
    EXPECT_GT(clone().nearDistanceLeft(), 1.5f) << "a far dive to the left ends with the left glove far out";
    EXPECT_LT(clone().nearDistanceRight(), clone().nearDistanceLeft()) << "the trailing glove stays nearer";
}

TEST_F(Keeper, AfterADiveTheKeeperGetsUpAndIsBackOnItsSpot) {
    // A ball off the centre gives a spot off the centre, so going back to the middle of the line
    // would not pass for a return.
    newTurn(-4.0f, -16.0f);
    const glm::vec3 spot = keeperPosition();
    levels().setLevel(12);
    const auto goal = shootAt({3.3f, 1.0f}); // wide enough to need a slide
    // Only a verdict is needed; whether the shot was a goal does not matter here.
    ASSERT_TRUE(goal.has_value());
    // Back on its spot, so the keeper's place for the ball is where it started.
    ball().setPosition({-4.0f, 0.16f, -16.0f});
    ball().setVelocity(glm::vec3(0.0f));
    ball().setAngularVelocity(glm::vec3(0.0f)); // a spinning ball would roll off the spot
    bool recovered = false;
    float farthest = 0.0f;
    // The limit ends the loop if the keeper stays down, and the check for idle below then fails.
    for (int i = 0; i < 300 && animator().currentStateName() != "idle"; ++i) {
        // Remembered from frame to frame, because the recovery state is over by the time the loop
        // ends.
        recovered = recovered || animator().currentStateName() == "get up";
        farthest = std::max(farthest, glm::length(keeperPosition() - spot));
        frames(1);
    }
    EXPECT_TRUE(recovered);
    EXPECT_GT(farthest, 0.3f) << "the slide and the drift carried the keeper off";
    EXPECT_EQ(animator().currentStateName(), "idle");
    EXPECT_NEAR(glm::length(keeperPosition() - spot), 0.0f, 0.02f) << "the recovery's end resets the keeper";
}
