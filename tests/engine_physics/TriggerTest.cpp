/*
 * Drives a ball or a small box into trigger volumes and reads back the contact logs of both
 * partners in an overlap. TriggerScene supplies a static trigger cube and a ball flying at it;
 * tests steer by velocity or position, run the scene for some time or steps, then count log
 * entries. An entry marks the start of an overlap, not each step it lasts, so the counts say how
 * often something came in.
 */
#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

// In one second the ball goes from z = -2 to z = 3, well past the cube's far face at z = 0.5.
constexpr float kSpeed = 5.0f;

struct TriggerScene : PhysicsTestScene {
    // A 1 m trigger cube centred at (0, 1, 0); its near face is z = -0.5.
    SceneObject& volume = staticBox("Volume", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    // The qualified call is needed because the member named ball hides the inherited function of
    // that name.
    SceneObject& ball = this->PhysicsTestScene::ball({0.0f, 1.0f, -2.0f});

    TriggerScene() {
        volume.getComponent<Collider>()->setTrigger(true);
        // Without gravity the ball stays at y = 1 and keeps the exact velocity that is compared
        // after the pass.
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
    // Past the near face now, but not yet there one step of travel (kSpeed * kStep) earlier.
    EXPECT_GT(ballFront, -0.5f);
    EXPECT_LE(ballFront - kSpeed * kStep, -0.5f);
    EXPECT_EQ(bodyOf(scene.ball).velocity(), glm::vec3(0.0f, 0.0f, kSpeed));
}

TEST(Triggers, LeavingAndComingBackIsANewEntry) {
    TriggerScene scene;
    scene.run(1.0f);
    // The ball is near z = 3 by now, so a second at the reversed speed carries it back through the
    // whole cube.
    bodyOf(scene.ball).setVelocity({0.0f, 0.0f, -kSpeed});
    scene.run(1.0f);
    EXPECT_EQ(logOf(scene.volume).triggers.size(), 2u);
    EXPECT_EQ(logOf(scene.ball).triggers.size(), 2u);
}

TEST(Triggers, StaticCollidersInsideAStaticVolumeStayQuietButAKinematicBodyCounts) {
    TriggerScene scene;
    bodyOf(scene.ball).setVelocity(glm::vec3(0.0f));
    scene.ball.setPosition({5.0f, 1.0f, 0.0f});
    // Spans x = 0.05 to 0.35, wholly inside the cube, but has no RigidBody.
    SceneObject& scenery = scene.staticBox("Scenery", {0.2f, 1.0f, 0.0f}, glm::vec3(0.3f));
    SceneObject& keeperHand = scene.staticBox("Hand", {3.0f, 1.0f, 0.0f}, glm::vec3(0.2f));
    keeperHand.addComponent<RigidBody>().setKinematic(true);
    scene.runSteps(5);
    EXPECT_TRUE(logOf(scenery).triggers.empty());
    EXPECT_TRUE(logOf(keeperHand).triggers.empty());

    // Now spans x = 0.3 to 0.5. It also overlaps the scenery, which is no trigger and so adds no
    // entry.
    keeperHand.setPosition({0.4f, 1.0f, 0.0f});
    scene.runSteps(5);
    ASSERT_EQ(logOf(scene.volume).triggers.size(), 1u);
    EXPECT_EQ(logOf(scene.volume).triggers[0].triggerOther.get(), keeperHand.getComponent<Collider>());
    EXPECT_EQ(logOf(keeperHand).triggers.size(), 1u);
}

TEST(Triggers, ATurnedVolumeCountsWhatLiesInsideItOrCrossesItsFacesAndNotWhatOnlyItsBoundsReach) {
    struct Case {
        const char* name;
        glm::vec3 position;
        bool overlaps;
    };
    // A 4 x 2 x 4 m volume turned 45 degrees about y: its faces run diagonally across the world's
    // axes, and its bounds reach 2.83 m out along them.
    const Case cases[] = {
        {"wholly inside, near a corner", {2.5f, 0.0f, 0.0f}, true},
        {"through the top face", {0.0f, 0.95f, 0.0f}, true},
        {"through a side face", {0.0f, 0.0f, 2.8f}, true},
        {"within the bounds, outside a face", {1.6f, 0.0f, 1.6f}, false},
        {"within the bounds, beyond the far corner", {2.75f, 0.0f, 0.4f}, false},
    };
    // Distance to a side face is measured along the diagonal: (1.6, 1.6) lies 3.2 / 1.414 = 2.26 m
    // out, and the hand reaches 0.14 m back towards the centre, to 2.12 m, still beyond the face
    // at 2 m.
    for (const Case& c : cases) {
        PhysicsTestScene scene;
        SceneObject& volume = scene.staticBox("Volume", glm::vec3(0.0f), {4.0f, 2.0f, 4.0f});
        volume.setLocalEulerAngles({0.0f, 45.0f, 0.0f});
        volume.getComponent<Collider>()->setTrigger(true);
        // Starts 20 m away, so the only overlap possible comes from the later move.
        SceneObject& hand = scene.staticBox("Hand", {0.0f, 0.0f, 20.0f}, glm::vec3(0.2f));
        hand.addComponent<RigidBody>().setKinematic(true);
        scene.runSteps(2);
        hand.setPosition(c.position);
        scene.runSteps(3);
        EXPECT_EQ(logOf(volume).triggers.size(), c.overlaps ? 1u : 0u) << c.name;
        EXPECT_EQ(logOf(hand).triggers.size(), c.overlaps ? 1u : 0u) << c.name;
    }
}
