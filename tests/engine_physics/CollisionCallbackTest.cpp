#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

enum class Removal { Destroy, Deactivate };

// Takes the object it hits out of play, as a ball that breaks a target would.
class RemoveWhatItHits : public Component {
public:
    RemoveWhatItHits(std::string tag, Removal removal) : tag_(std::move(tag)), removal_(removal) {}
    void onCollision(const Collision& collision) override {
        if (!collision.object->compareTag(tag_)) return;
        ++removed;
        if (removal_ == Removal::Destroy) {
            collision.object->destroy();
        } else {
            collision.object->setActive(false);
        }
    }
    int removed = 0;

private:
    std::string tag_;
    Removal removal_;
};

// Counts into a variable that outlives the object.
class CountCollisions : public Component {
public:
    explicit CountCollisions(int& count) : count_(count) {}
    void onCollision(const Collision&) override { ++count_; }

private:
    int& count_;
};

} // namespace

class RemovalInCallback : public testing::TestWithParam<Removal> {};

TEST_P(RemovalInCallback, LaterContactsOfTheRemovedObjectAreDroppedAndTheBallsFallOn) {
    PhysicsTestScene scene;
    scene.ground();
    SceneObject& crate = scene.staticBox("Crate", {0.0f, 1.0f, 0.0f}, {1.0f, 0.2f, 1.0f});
    crate.setTag("Crate");
    // Two balls land on the crate in the same step; the first one's callback removes it.
    SceneObject& breaker = scene.ball({-0.3f, 1.4f, 0.0f}, 0.0f);
    auto& remover = breaker.addComponent<RemoveWhatItHits>("Crate", GetParam());
    SceneObject& second = scene.ball({0.3f, 1.4f, 0.0f}, 0.0f);
    const Handle<SceneObject> crateHandle(crate);
    int crateCollisions = 0;
    crate.addComponent<CountCollisions>(crateCollisions);

    // Frames of 25 physics steps, so that contacts go on within the frame of the removal.
    for (int frame = 0; frame < 15; ++frame)
        scene.world.frame(0.2f);

    EXPECT_EQ(remover.removed, 1);
    // The crate's side of the first pair is told first (the older collider), then nothing more.
    EXPECT_EQ(crateCollisions, 1);
    EXPECT_EQ(logOf(second).collisionsWithTag("Crate"), 0);
    EXPECT_EQ(crateHandle.alive(), GetParam() == Removal::Deactivate);
    // With the crate gone both balls drop to the ground, once each.
    EXPECT_EQ(logOf(breaker).collisionsWithTag("Ground"), 1);
    EXPECT_EQ(logOf(second).collisionsWithTag("Ground"), 1);
    EXPECT_NEAR(breaker.position().y, kBallRadius, 0.01f);
    EXPECT_NEAR(second.position().y, kBallRadius, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, RemovalInCallback, testing::Values(Removal::Destroy, Removal::Deactivate));

TEST(CollisionCallbacks, DisabledComponentsAndDisabledCollidersGetNothing) {
    PhysicsTestScene scene;
    SceneObject& ground = scene.ground();
    SceneObject& ball = scene.ball({0.0f, 0.5f, 0.0f});
    logOf(ground).setEnabled(false);
    SceneObject& ghost = scene.ball({2.0f, 0.5f, 0.0f});
    ghost.getComponent<Collider>()->setEnabled(false);
    scene.run(1.0f);
    EXPECT_GE(logOf(ball).collisions.size(), 1u);
    EXPECT_TRUE(logOf(ground).collisions.empty());
    EXPECT_TRUE(logOf(ghost).collisions.empty());
    // A rigid body with no collider still falls, through everything.
    EXPECT_LT(ghost.position().y, -1.0f);
}

TEST(CollisionCallbacks, CollidersOnOneObjectFormOneBodyAndContactsNameTheChildThatWasHit) {
    PhysicsTestScene scene;
    SceneObject& ground = scene.ground();
    // A dumbbell: two boxes on one rigid body, 1 m apart.
    SceneObject& dumbbell = scene.world.createObject("Dumbbell");
    dumbbell.setTag("Dumbbell");
    dumbbell.setPosition({0.0f, 2.0f, 0.0f});
    auto& left = dumbbell.addComponent<BoxCollider>();
    left.setSize(glm::vec3(0.3f));
    left.setCenter({-0.5f, 0.0f, 0.0f});
    auto& right = dumbbell.addComponent<BoxCollider>();
    right.setSize(glm::vec3(0.3f));
    right.setCenter({0.5f, 0.0f, 0.0f});
    dumbbell.addComponent<RigidBody>().setMass(2.0f);
    dumbbell.addComponent<ContactLog>();
    // A ball resting under the right end only.
    SceneObject& ball = scene.ball({0.5f, kBallRadius, 0.0f}, 0.0f);
    scene.run(2.0f);

    ASSERT_GE(logOf(ball).collisionsWithTag("Dumbbell"), 1);
    for (const LoggedContact& c : logOf(ball).collisions) {
        if (!c.collision.object->compareTag("Dumbbell")) continue;
        EXPECT_EQ(c.collision.collider.get(), &right);
        EXPECT_EQ(c.collision.rigidBody.get(), dumbbell.getComponent<RigidBody>());
    }
    bool groundMetTheLeftEnd = false;
    for (const LoggedContact& c : logOf(ground).collisions)
        groundMetTheLeftEnd |= c.collision.collider.get() == &left;
    EXPECT_TRUE(groundMetTheLeftEnd);
    EXPECT_EQ(left.attachedRigidBody(), right.attachedRigidBody());
    // Both ends and the body keep together: the dumbbell tilted onto the ball and the ground.
    EXPECT_LT(dumbbell.position().y, 0.6f);
    EXPECT_GT(dumbbell.position().y, 0.1f);
}
