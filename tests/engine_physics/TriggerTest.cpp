#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kSpeed = 5.0f;

struct TriggerScene : PhysicsTestScene {
    // A 1 m trigger cube centred at (0, 1, 0); its near face is z = -0.5.
    SceneObject& volume = staticBox("Volume", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    SceneObject& ball = this->PhysicsTestScene::ball({0.0f, 1.0f, -2.0f});

    TriggerScene() {
        volume.getComponent<Collider>()->setTrigger(true);
        bodyOf(ball).setUseGravity(false);
        bodyOf(ball).setVelocity({0.0f, 0.0f, kSpeed});
    }
};

} // namespace

TEST(Triggers, BallEnteringIsReportedOnceToBothSidesInTheStepItFirstOverlapsAndPassesUnhindered) {
    TriggerScene scene;
    scene.run(1.0f); // through the cube and out the far side

    const ContactLog& volumeLog = logOf(scene.volume);
    const ContactLog& ballLog = logOf(scene.ball);
    ASSERT_EQ(volumeLog.triggers.size(), 1u);
    ASSERT_EQ(ballLog.triggers.size(), 1u);
    EXPECT_EQ(volumeLog.triggers[0].triggerOther.get(), scene.ball.getComponent<Collider>());
    EXPECT_EQ(ballLog.triggers[0].triggerOther.get(), scene.volume.getComponent<Collider>());
    EXPECT_TRUE(ballLog.collisions.empty());
    EXPECT_TRUE(volumeLog.collisions.empty());

    // Reported at the placement after the step that brought the overlap, not a step late.
    const float ballFront = ballLog.triggers[0].ownPosition.z + kBallRadius;
    EXPECT_GT(ballFront, -0.5f);
    EXPECT_LE(ballFront - kSpeed * kStep, -0.5f);
    EXPECT_EQ(bodyOf(scene.ball).velocity(), glm::vec3(0.0f, 0.0f, kSpeed));
}

TEST(Triggers, LeavingAndComingBackIsANewEntry) {
    TriggerScene scene;
    scene.run(1.0f);
    bodyOf(scene.ball).setVelocity({0.0f, 0.0f, -kSpeed});
    scene.run(1.0f);
    EXPECT_EQ(logOf(scene.volume).triggers.size(), 2u);
    EXPECT_EQ(logOf(scene.ball).triggers.size(), 2u);
}

TEST(Triggers, StaticCollidersInsideAStaticVolumeStayQuietButAKinematicBodyCounts) {
    TriggerScene scene;
    bodyOf(scene.ball).setVelocity(glm::vec3(0.0f));
    scene.ball.setPosition({5.0f, 1.0f, 0.0f});
    SceneObject& scenery = scene.staticBox("Scenery", {0.2f, 1.0f, 0.0f}, glm::vec3(0.3f));
    SceneObject& keeperHand = scene.staticBox("Hand", {3.0f, 1.0f, 0.0f}, glm::vec3(0.2f));
    keeperHand.addComponent<RigidBody>().setKinematic(true);
    scene.runSteps(5);
    EXPECT_TRUE(logOf(scenery).triggers.empty());
    EXPECT_TRUE(logOf(keeperHand).triggers.empty());

    keeperHand.setPosition({0.4f, 1.0f, 0.0f});
    scene.runSteps(5);
    ASSERT_EQ(logOf(scene.volume).triggers.size(), 1u);
    EXPECT_EQ(logOf(scene.volume).triggers[0].triggerOther.get(), keeperHand.getComponent<Collider>());
    EXPECT_EQ(logOf(keeperHand).triggers.size(), 1u);
}
