#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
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

namespace {

// How far the point is inside the limb's collider, as a share of the way from its surface to its
// middle (0 outside).
float depthShare(const SceneObject& limb, glm::vec3 point) {
    const ColliderShape s = limb.getComponent<Collider>()->shape();
    const glm::vec3 q = glm::inverse(limb.rotation()) * (point - limb.position()) - s.center;
    float distance = 0.0f;
    float middle = 0.0f;
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        distance = glm::length(q) - s.radius();
        middle = s.radius();
        break;
    case ColliderShape::Kind::Capsule: { // along y
        const float reach = s.halfHeight() - s.radius();
        distance = glm::length(q - glm::vec3(0.0f, glm::clamp(q.y, -reach, reach), 0.0f)) - s.radius();
        middle = s.radius();
        break;
    }
    case ColliderShape::Kind::Box: {
        const glm::vec3 d = glm::abs(q) - s.halfExtents;
        distance = glm::length(glm::max(d, glm::vec3(0.0f))) + std::min(std::max({d.x, d.y, d.z}), 0.0f);
        middle = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
        break;
    }
    case ColliderShape::Kind::Cylinder:
        break;
    }
    return std::max(0.0f, -distance / middle);
}

// Notes, at every physics step before the simulation moves anything, how deep the ball's centre
// is inside the limb, and how low it is.
class DepthProbe : public Component {
public:
    DepthProbe(SceneObject& ball, SceneObject& limb) : ball_(&ball), limb_(&limb) {}
    void onPhysicsStep() override {
        deepest = std::max(deepest, depthShare(*limb_, ball_->position()));
        lowest = std::min(lowest, ball_->position().y);
    }
    float deepest = 0.0f;
    float lowest = 1e9f; // the ball centre's height

private:
    SceneObject* ball_;
    SceneObject* limb_;
};

struct Place {
    glm::vec3 at;
    glm::vec3 turn{0.0f}; // Euler angles
};

struct LimbJump {
    const char* what;
    ColliderShape::Kind shape;
    glm::vec3 size; // sphere: radius; capsule: radius, height; box: full size
    Place from, to;
    glm::vec3 ballVelocity{0.0f}; // the ball lies on the ground at the origin
};

} // namespace

// The keeper's limbs are placed by the animation once a frame, which runs two physics steps or
// more: a glove that the next pose puts on the ball must push it out ahead of itself, not hold it
// inside until the solver spits it out some other way.
TEST(KinematicBodies, ALimbThatJumpsOntoTheBallBetweenStepsNeverHasItsCentreInside) {
    using K = ColliderShape::Kind;
    const LimbJump jumps[] = {
        {"a glove landing on the ball's centre", K::Sphere, {0.11f, 0, 0}, {{-0.45f, 0.11f, 0}}, {{0, 0.11f, 0}}},
        {"a glove landing just short of it",
         K::Sphere,
         {0.11f, 0, 0},
         {{-0.45f, 0.15f, 0.05f}},
         {{-0.03f, 0.12f, 0.01f}}},
        {"a forearm swung across it",
         K::Capsule,
         {0.06f, 0.32f, 0},
         {{-0.2f, 0.11f, 0}, {0, -90, 90}},
         {{-0.2f, 0.11f, 0}, {0, 0, 90}}},
        {"a boot slid onto a ball rolling at it",
         K::Box,
         {0.26f, 0.08f, 0.11f},
         {{0.5f, 0.12f, 0}},
         {{0.06f, 0.12f, 0}},
         {3.0f, 0, 0}},
    };
    for (const LimbJump& jump : jumps) {
        SCOPED_TRACE(jump.what);
        PhysicsTestScene scene;
        scene.ground();
        SceneObject& ball = scene.ball({0.0f, kBallRadius, 0.0f});
        bodyOf(ball).setContinuousCollision(true);
        SceneObject& limb = scene.world.createObject("Limb");
        limb.setTag("Player");
        limb.setPosition(jump.from.at);
        limb.setEulerAngles(jump.from.turn);
        if (jump.shape == K::Sphere) {
            limb.addComponent<SphereCollider>().setRadius(jump.size.x);
        } else if (jump.shape == K::Capsule) {
            auto& capsule = limb.addComponent<CapsuleCollider>();
            capsule.setRadius(jump.size.x);
            capsule.setHeight(jump.size.y);
            capsule.setCenter({0.0f, -0.5f * jump.size.y, 0.0f}); // turns about one end, as a forearm about its elbow
        } else {
            limb.addComponent<BoxCollider>().setSize(jump.size);
        }
        limb.addComponent<RigidBody>().setKinematic(true);
        scene.runSteps(1);
        auto& probe = scene.world.createObject("Probe").addComponent<DepthProbe>(ball, limb);
        bodyOf(ball).setVelocity(jump.ballVelocity);
        const glm::vec3 limbWas = limb.getComponent<Collider>()->bounds().center;

        limb.setPosition(jump.to.at);
        limb.setEulerAngles(jump.to.turn);
        for (int frame = 0; frame < 10; ++frame)
            scene.world.frame(2.0f * kStep);

        EXPECT_EQ(probe.deepest, 0.0f) << "the ball's centre came inside the limb";
        const glm::vec3 limbIs = limb.getComponent<Collider>()->bounds().center;
        EXPECT_GT(glm::dot(ball.position() - limbIs, limbIs - limbWas), 0.0f) << "the ball went on ahead of the limb";
        EXPECT_TRUE(std::isfinite(glm::length(bodyOf(ball).velocity())));
    }
}

TEST(KinematicBodies, ALimbComingDownOnABallOnTheGroundNeverPushesItIntoTheGround) {
    PhysicsTestScene scene;
    scene.ground();
    SceneObject& ball = scene.ball({0.0f, kBallRadius, 0.0f});
    bodyOf(ball).setContinuousCollision(true);
    // A thigh lying across the ball as a diving keeper lands, its axis below the ball's centre.
    SceneObject& thigh = scene.world.createObject("Thigh");
    thigh.setPosition({0.0f, 0.5f, 0.0f});
    thigh.setEulerAngles({0.0f, 0.0f, 90.0f});
    auto& capsule = thigh.addComponent<CapsuleCollider>();
    capsule.setRadius(0.09f);
    capsule.setHeight(0.48f);
    thigh.addComponent<RigidBody>().setKinematic(true);
    scene.runSteps(1);
    auto& probe = scene.world.createObject("Probe").addComponent<DepthProbe>(ball, thigh);

    thigh.setPosition({0.0f, 0.1f, 0.0f});
    for (int frame = 0; frame < 10; ++frame)
        scene.world.frame(2.0f * kStep);

    EXPECT_GE(probe.lowest, 0.0f) << "the ball's centre went into the ground";
}
