/*
 * Checks raycasts against colliders placed at known positions, along with the bounds the colliders
 * report. Expected distances come from simple geometry: the collider's centre along the ray minus
 * its half depth or radius. Queries can directly follow creating or enabling a collider, while
 * tests that move an object run a physics step before casting again. Each test builds its own
 * scene, so no physics state carries over between them.
 */
#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

// Runs along +z at height 1, so a box centred on x = 0, y = 1 is struck in the middle of its near
// face.
const Ray kForward{{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

// One setup for the front box and the query; hitsFront false means the ray must go through to the
// box behind.
struct LayerCase {
    const char* name;
    int frontLayer;
    bool frontIsTrigger;
    uint32_t mask;
    TriggerHits triggers;
    bool hitsFront;
};

} // namespace

class RaycastLayers : public testing::TestWithParam<LayerCase> {};

// Both boxes are 1 deep, so their near faces lie at z = 2 - 0.5 = 1.5 and 5 - 0.5 = 4.5. The back
// box keeps its default layer and is no trigger, so a hit is expected even when the front one is
// filtered out.
TEST_P(RaycastLayers, RayHitsTheNearestColliderItCanSee) {
    const LayerCase& c = GetParam();
    PhysicsTestScene scene;
    SceneObject& front = scene.staticBox("Front", {0.0f, 1.0f, 2.0f}, glm::vec3(1.0f));
    Collider& frontCollider = *front.getComponent<Collider>();
    frontCollider.setLayer(c.frontLayer);
    frontCollider.setTrigger(c.frontIsTrigger);
    SceneObject& back = scene.staticBox("Back", {0.0f, 1.0f, 5.0f}, glm::vec3(1.0f));

    const auto hit = scene.physics().raycast(kForward, 100.0f, c.mask, c.triggers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), c.hitsFront ? &front : &back);
    EXPECT_EQ(hit->collider.get(), (c.hitsFront ? front : back).getComponent<Collider>());
    EXPECT_NEAR(hit->distance, c.hitsFront ? 1.5f : 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.hitsFront ? 1.5f : 4.5f, 1e-3f);
    // The normal points back against the ray, out of the face it struck.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // A static box has no rigid body, so the hit's handle must be empty.
    EXPECT_FALSE(hit->rigidBody);
}

// The lambda turns each case's name into part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , RaycastLayers,
    testing::Values(LayerCase{"DefaultLayer", 0, false, kDefaultRaycastLayers, TriggerHits::Ignore, true},
                    LayerCase{"IgnoreRaycastLayerIsSkipped", kIgnoreRaycastLayer, false, kDefaultRaycastLayers,
                              TriggerHits::Ignore, false},
                    LayerCase{"IgnoreRaycastLayerWhenAsked", kIgnoreRaycastLayer, false, kAllLayers,
                              TriggerHits::Ignore, true},
                    LayerCase{"LayerLeftOutOfTheMask", 5, false, kAllLayers & ~layerBit(5), TriggerHits::Ignore, false},
                    LayerCase{"OnlyThatLayer", 5, false, layerBit(5), TriggerHits::Ignore, true},
                    LayerCase{"TriggersSkippedByDefault", 0, true, kDefaultRaycastLayers, TriggerHits::Ignore, false},
                    LayerCase{"TriggersWhenAsked", 0, true, kDefaultRaycastLayers, TriggerHits::Hit, true}),
    [](const testing::TestParamInfo<LayerCase>& p) { return p.param.name; });

TEST(Raycast, MissesBeyondItsLengthAndWhenNothingIsThere) {
    PhysicsTestScene scene;
    EXPECT_FALSE(scene.physics().raycast(kForward, 100.0f));
    scene.staticBox("Box", {0.0f, 1.0f, 5.0f}, glm::vec3(1.0f));
    // The near face is 4.5 away: a length of 4.4 stops short of it and 4.6 reaches it.
    EXPECT_FALSE(scene.physics().raycast(kForward, 4.4f));
    EXPECT_TRUE(scene.physics().raycast(kForward, 4.6f));
    // The same origin facing the other way, with the box behind it.
    EXPECT_FALSE(scene.physics().raycast({{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}}, 100.0f));
}

TEST(Raycast, ScaleSizesTheColliderAndAStaticColliderFollowsItsObject) {
    PhysicsTestScene scene;
    SceneObject& ball = scene.world.createObject("Big");
    ball.setPosition({0.0f, 1.0f, 10.0f});
    ball.setLocalScale({2.0f, 1.0f, 1.0f});
    ball.addComponent<SphereCollider>().setRadius(0.5f); // the largest scale: radius 1
    auto hit = scene.physics().raycast(kForward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);

    // At x = 5 the radius 1 sphere spans x = 4 to 6, clear of the ray along x = 0. The step lets
    // the physics take up the new position before the queries.
    ball.setPosition({5.0f, 1.0f, 10.0f});
    scene.runSteps(1);
    EXPECT_FALSE(scene.physics().raycast(kForward, 100.0f));
    hit = scene.physics().raycast({{5.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &ball);
    // Disabled, it is out of the physics; enabled again, back in.
    ball.getComponent<Collider>()->setEnabled(false);
    EXPECT_FALSE(scene.physics().raycast({{5.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f));
    ball.getComponent<Collider>()->setEnabled(true);
    EXPECT_TRUE(scene.physics().raycast({{5.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f));
}

TEST(Raycast, ACompoundNamesTheChildHitAndItsRigidBody) {
    PhysicsTestScene scene;
    scene.physics().setGravity(glm::vec3(0.0f));
    SceneObject& body = scene.world.createObject("Body");
    body.setPosition({0.0f, 1.0f, 4.0f});
    auto& near = body.addComponent<BoxCollider>();
    near.setSize(glm::vec3(0.5f));
    // The offset is from the body's position, so this box sits at x = -1, z = 4 and its near face
    // at 4 - 0.25 = 3.75.
    near.setCenter({-1.0f, 0.0f, 0.0f});
    auto& far = body.addComponent<CapsuleCollider>();
    // In the world this is x = 1, z = 4 + 2 = 6. The radius is left at its default, and the 5.5
    // expected below relies on that being 0.5.
    far.setCenter({1.0f, 0.0f, 2.0f});
    far.setLayer(kIgnoreRaycastLayer);
    auto& rigidBody = body.addComponent<RigidBody>();

    auto hit = scene.physics().raycast({{-1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &near);
    EXPECT_EQ(hit->rigidBody.get(), &rigidBody);
    EXPECT_NEAR(hit->distance, 3.75f, 1e-3f);
    // The capsule's layer is left out by default, per child of the compound.
    EXPECT_FALSE(scene.physics().raycast({{1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f));
    hit = scene.physics().raycast({{1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &far);
    EXPECT_NEAR(hit->distance, 5.5f, 5e-3f); // a convex cast, to about a millimetre
}

// The scale doubles the box's local x: size 1 becomes 2 and the centre offset 0.5 becomes 1. The
// turn then sends that offset along -z, giving a centre of z = 3 - 1 = 2, and swaps the x and z
// extents to 0.25 and 2.
TEST(Raycast, BoundsAreTheWorldBoxOfTheTurnedScaledShape) {
    PhysicsTestScene scene;
    SceneObject& o = scene.world.createObject("Turned");
    o.setPosition({1.0f, 2.0f, 3.0f});
    o.setLocalScale({2.0f, 1.0f, 1.0f});
    o.setRotation(quatFromEuler({0.0f, 90.0f, 0.0f})); // local x now along world -z
    auto& box = o.addComponent<BoxCollider>();
    box.setSize({1.0f, 0.5f, 0.25f});
    box.setCenter({0.5f, 0.0f, 0.0f});
    const Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.center.z, 2.0f, 1e-5f);
    EXPECT_NEAR(b.size().x, 0.25f, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.5f, 1e-5f);
    EXPECT_NEAR(b.size().z, 2.0f, 1e-5f);

    auto& capsule = scene.world.createObject("Lying").addComponent<CapsuleCollider>();
    capsule.setAxis(ColliderAxis::X);
    capsule.setRadius(0.25f);
    // The height includes both round ends, so the length along the axis is 1.8, not 1.8 plus two
    // radii; across it the size is the diameter, 0.5.
    capsule.setHeight(1.8f);
    EXPECT_NEAR(capsule.bounds().size().x, 1.8f, 1e-5f);
    EXPECT_NEAR(capsule.bounds().size().y, 0.5f, 1e-5f);
}

// Bodies whose objects did not move skip the pose sync; a move anywhere above one must still reach it.
TEST(Raycast, AColliderFollowsEveryMoveOfItselfOrAnObjectAboveIt) {
    PhysicsTestScene scene;
    SceneObject& grand = scene.world.createObject("Grand");
    SceneObject& parent = scene.world.createObject("Parent", &grand);
    SceneObject& box = scene.staticBox("Box", {0.0f, 1.0f, 5.0f}, glm::vec3(1.0f));
    // Both parents still stand at the origin, so the box's local and world positions are the same
    // here.
    box.setParent(&parent);
    // Steps once so that the latest moves reach the physics, then measures. A miss returns -1,
    // which fails the distance check instead of dereferencing an empty result.
    const auto distance = [&] {
        scene.runSteps(1);
        const auto hit = scene.physics().raycast(kForward, 100.0f);
        return hit ? hit->distance : -1.0f;
    };
    ASSERT_NEAR(distance(), 4.5f, 1e-3f);
    parent.setLocalPosition({0.0f, 0.0f, 2.0f});
    EXPECT_NEAR(distance(), 6.5f, 1e-3f) << "parent moved";
    // The offsets add up along the chain: 4.5 + 2 - 1 = 5.5.
    grand.setLocalPosition({0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(distance(), 5.5f, 1e-3f) << "grandparent moved";
    // Two moves before a single step: the box must end up where both put it, back at 4.5.
    grand.setLocalPosition({0.0f, 0.0f, 0.0f});
    parent.setLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(distance(), 4.5f, 1e-3f) << "both moved back in one frame";
    // Detaching leaves the box at z = 5 in the world, so the move of its former grandparent must
    // not shift it.
    box.setParent(nullptr);
    grand.setLocalPosition({0.0f, 0.0f, 3.0f});
    EXPECT_NEAR(distance(), 4.5f, 1e-3f) << "no longer below the grandparent";
    parent.setLocalPosition({0.0f, 0.0f, 1.0f});
    // Passing false keeps the local z of 5 rather than the world position. With the grandparent at
    // 3 and the parent at 1 the box lands at z = 9, its near face at 8.5.
    box.setParent(&parent, false);
    EXPECT_NEAR(distance(), 8.5f, 1e-3f) << "under a moved parent, keeping its local placement";
    EXPECT_NEAR(scene.world.find("Box")->position().z, 9.0f, 1e-4f);
}
