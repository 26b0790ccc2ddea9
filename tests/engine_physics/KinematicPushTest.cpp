#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

TEST(KinematicBodies, ABodyMovedThroughItsParentsPlacementPushesABallAndReportsItsVelocity) {
    PhysicsTestScene scene;
    scene.ground();
    SceneObject& ball = scene.ball({0.0f, kBallRadius, 0.0f});
    // A keeper's hand: a kinematic box on a child of the object that moves.
    SceneObject& keeper = scene.world.createObject("Keeper");
    keeper.setPosition({-1.0f, 0.0f, 0.0f});
    SceneObject& hand = scene.world.createObject("Hand", &keeper);
    hand.setTag("Player");
    hand.setLocalPosition({0.0f, 0.2f, 0.0f});
    hand.addComponent<BoxCollider>().setSize(glm::vec3(0.4f));
    auto& handBody = hand.addComponent<RigidBody>();
    handBody.setKinematic(true);
    scene.run(0.5f); // the ball settles

    const float speed = 2.0f;
    for (int i = 0; i < 100; ++i) {
        keeper.setPosition(keeper.position() + glm::vec3(speed * kStep, 0.0f, 0.0f));
        scene.runSteps(1);
    }

    EXPECT_NEAR(handBody.velocity().x, speed, 1e-3f);
    EXPECT_NEAR(hand.position().x, 0.6f, 1e-4f) << "the hand stays where its placement puts it";
    EXPECT_GT(ball.position().x, hand.position().x + 0.2f) << "the ball was pushed ahead of the hand";
    EXPECT_GT(bodyOf(ball).velocity().x, speed * 0.9f);
    // Pushed, the ball runs ahead and the hand may catch up again: one contact per touch.
    ASSERT_GE(logOf(ball).collisionsWithTag("Player"), 1);
    for (const LoggedContact& c : logOf(ball).collisions)
        if (c.collision.object->compareTag("Player")) {
            EXPECT_EQ(c.collision.rigidBody.get(), &handBody);
        }
}
