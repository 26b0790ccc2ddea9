#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/physics/CylinderCollider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kShotSpeed = 30.0f;

struct Shot {
    float sideways; // the ball centre's offset from the post's axis
    float start;    // distance before the post: moves where the steps fall
};

const Shot kShots[] = {{0.0f, 3.0f},   {0.0f, 3.07f},  {0.0f, 3.13f},  {0.04f, 3.02f}, {-0.05f, 3.11f},
                       {0.08f, 3.05f}, {-0.1f, 3.17f}, {0.12f, 3.21f}, {0.02f, 3.19f}, {-0.02f, 3.23f}};

struct ShotResult {
    glm::vec3 velocity;
    int postContacts;
};

// A 30 m/s ball at a 0.12 m thick post, without gravity so that only the post is in the way.
ShotResult shootAtPost(const Shot& shot, bool continuous) {
    PhysicsTestScene scene;
    SceneObject& post = scene.world.createObject("Post");
    post.setTag("Post");
    post.setPosition({0.0f, 1.22f, 0.0f});
    auto& cylinder = post.addComponent<CylinderCollider>();
    cylinder.setRadius(0.06f);
    cylinder.setHeight(2.44f);
    cylinder.setRestitution(0.6f);

    SceneObject& ball = scene.ball({shot.sideways, 1.0f, -shot.start}, 0.6f);
    RigidBody& body = bodyOf(ball);
    body.setUseGravity(false);
    body.setContinuousCollision(continuous);
    body.setVelocity({0.0f, 0.0f, kShotSpeed});
    scene.run(0.25f);
    return {body.velocity(), logOf(ball).collisionsWithTag("Post")};
}

bool passedUntouched(const ShotResult& r) {
    return r.velocity == glm::vec3(0.0f, 0.0f, kShotSpeed);
}

} // namespace

TEST(ContinuousCollision, FastBallMeetsAThinPostOnEveryShotAndBouncesWithItsRestitution) {
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(testing::Message() << "sideways " << shot.sideways << ", start " << shot.start);
        const ShotResult r = shootAtPost(shot, true);
        EXPECT_EQ(r.postContacts, 1);
        EXPECT_LT(r.velocity.z, 25.0f) << "the ball went through the post";
        if (std::abs(shot.sideways) <= 0.02f) {
            // Straight on: back toward the kicker at 0.6 of the speed, not stopped dead.
            EXPECT_LT(r.velocity.z, -15.0f);
            EXPECT_NEAR(glm::length(r.velocity), 0.6f * kShotSpeed, 1.5f);
        }
    }
}

TEST(ContinuousCollision, WithoutItSomeOfTheSameShotsPassThrough) {
    // The shots above are hard enough to need the sweep.
    int passed = 0;
    for (const Shot& shot : kShots)
        passed += passedUntouched(shootAtPost(shot, false)) ? 1 : 0;
    EXPECT_GT(passed, 0);
}
