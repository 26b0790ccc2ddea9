#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

TEST(BallFlight, DroppedBallBouncesWithItsRestitutionReportsEachBounceOnceAndComesToRest) {
    PhysicsTestScene scene;
    scene.ground(0.6f);
    SceneObject& ball = scene.ball({0.0f, 1.0f + kBallRadius, 0.0f}, 0.6f);
    const ContactLog& log = logOf(ball);

    // Height of the ball's bottom above the ground, per step.
    float highestSinceContact = 1.0f;
    float firstRebound = 0.0f;
    int apexesWorthABounce = 0;
    float previousVy = 0.0f;
    for (int step = 0; step < 625; ++step) {
        const std::size_t contactsBefore = log.collisions.size();
        scene.runSteps(1);
        const float height = ball.position().y - kBallRadius;
        const float vy = bodyOf(ball).velocity().y;
        if (log.collisions.size() > contactsBefore) {
            // A new contact only after the ball left the ground (by more than Bullet's 2 mm contact margin).
            EXPECT_GT(highestSinceContact, 0.002f) << "contact reported twice at step " << step;
            highestSinceContact = 0.0f;
        }
        highestSinceContact = std::max(highestSinceContact, height);
        if (previousVy > 0.0f && vy <= 0.0f) {
            if (firstRebound == 0.0f) firstRebound = height;
            if (height > 0.05f) ++apexesWorthABounce;
        }
        previousVy = vy;
    }

    // Restitution 0.6 on both sides: the ball comes back to 0.36 of the drop.
    EXPECT_NEAR(firstRebound, 0.36f, 0.05f);
    ASSERT_GE(apexesWorthABounce, 2);
    // Every flight that ended in a real bounce ended in a reported contact, plus the first landing.
    EXPECT_GE(static_cast<int>(log.collisions.size()), apexesWorthABounce + 1);
    for (const LoggedContact& c : log.collisions)
        EXPECT_TRUE(c.collision.object->compareTag("Ground"));

    EXPECT_NEAR(ball.position().y, kBallRadius, 0.01f);
    EXPECT_LT(glm::length(bodyOf(ball).velocity()), 0.01f);
    const std::size_t settled = log.collisions.size();
    scene.run(2.0f);
    EXPECT_EQ(log.collisions.size(), settled);
}

TEST(BallFlight, LandingIsOneCollisionOnEachSideCarryingTheOtherSideAndTheContact) {
    PhysicsTestScene scene;
    SceneObject& ground = scene.ground();
    // Restitution 0 on the ground and the ball: it lands and stays.
    SceneObject& ball = scene.ball({0.3f, 0.2f + kBallRadius, -0.2f}, 0.0f);
    scene.run(2.0f);

    ASSERT_EQ(logOf(ball).collisions.size(), 1u);
    ASSERT_EQ(logOf(ground).collisions.size(), 1u);
    const Collision& onBall = logOf(ball).collisions[0].collision;
    const Collision& onGround = logOf(ground).collisions[0].collision;

    EXPECT_EQ(onBall.object.get(), &ground);
    EXPECT_EQ(onBall.collider.get(), ground.getComponent<Collider>());
    EXPECT_FALSE(onBall.rigidBody);
    EXPECT_EQ(onGround.object.get(), &ball);
    EXPECT_EQ(onGround.rigidBody.get(), &bodyOf(ball));

    ASSERT_GE(onBall.contactCount, 1);
    ASSERT_LE(onBall.contactCount, Collision::kMaxContacts);
    EXPECT_EQ(onGround.contactCount, onBall.contactCount);
    const ContactPoint& p = onBall.contacts[0];
    EXPECT_NEAR(p.point.x, 0.3f, 0.01f);
    EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
    EXPECT_NEAR(p.point.z, -0.2f, 0.01f);
    EXPECT_GT(p.normal.y, 0.99f) << "the ball's normal points from the ground to the ball";
    EXPECT_LT(onGround.contacts[0].normal.y, -0.99f);
    EXPECT_LT(p.separation, 0.03f);

    // Falling 0.2 m gives about 1.98 m/s at impact.
    EXPECT_NEAR(onBall.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 0.2f), 0.1f);
    EXPECT_NEAR(onGround.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-6f);
}

TEST(BallFlight, FlightFollowsTheSemiImplicitStepExactlyAndDragDecaysExponentially) {
    PhysicsTestScene scene;
    SceneObject& free = scene.ball({0.0f, 50.0f, 0.0f});
    bodyOf(free).setVelocity({3.0f, 10.0f, 20.0f});
    SceneObject& dragged = scene.ball({100.0f, 50.0f, 0.0f});
    bodyOf(dragged).setUseGravity(false);
    bodyOf(dragged).setDrag(0.5f);
    bodyOf(dragged).setVelocity({4.0f, 0.0f, 0.0f});

    const int n = 125;
    scene.runSteps(n);
    const float t = static_cast<float>(n) * kStep;
    // v += g dt, then x += v dt: y = v0 t - g dt^2 n (n + 1) / 2, 0.04 m below the parabola after 1 s.
    const float expectedY = 50.0f + 10.0f * t - 9.81f * kStep * kStep * static_cast<float>(n * (n + 1)) / 2.0f;
    EXPECT_NEAR(free.position().x, 3.0f * t, 1e-3f);
    EXPECT_NEAR(free.position().y, expectedY, 1e-3f);
    EXPECT_NEAR(free.position().z, 20.0f * t, 1e-3f);
    EXPECT_NEAR(bodyOf(free).velocity().y, 10.0f - 9.81f * t, 1e-3f);
    EXPECT_NEAR(bodyOf(dragged).velocity().x, 4.0f * std::exp(-0.5f * t), 1e-3f);
    EXPECT_NEAR(bodyOf(dragged).position().y, 50.0f, 1e-6f);
}

TEST(BallFlight, MovingTheObjectOrTheBodyTeleportsItAndSettingVelocityWakesASleepingBall) {
    PhysicsTestScene scene;
    scene.ground();
    SceneObject& ball = scene.ball({0.0f, kBallRadius, 0.0f});
    RigidBody& body = bodyOf(ball);
    scene.run(3.0f);
    EXPECT_TRUE(body.isSleeping());

    // As a reset does: place the ball through its object.
    ball.setPosition({5.0f, 2.0f, -1.0f});
    scene.runSteps(1);
    EXPECT_NEAR(ball.position().x, 5.0f, 1e-5f);
    EXPECT_LT(ball.position().y, 2.0f);
    EXPECT_GT(ball.position().y, 1.99f);

    body.setPosition({-3.0f, 1.0f, 0.0f});
    EXPECT_EQ(ball.position(), glm::vec3(-3.0f, 1.0f, 0.0f));
    scene.run(2.5f);
    EXPECT_NEAR(ball.position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(ball.position().y, kBallRadius, 0.01f);

    body.sleep();
    EXPECT_TRUE(body.isSleeping());
    body.setVelocity({0.0f, 0.0f, 2.0f});
    EXPECT_FALSE(body.isSleeping());
    scene.run(0.5f);
    EXPECT_GT(ball.position().z, 0.5f);
}
