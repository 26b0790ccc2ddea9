/*
 * Checks the camera's conversions between world points, screen pixels and rays, in perspective and
 * orthographic form. Pixels count from the bottom left, and a screen point's z is its depth along
 * the view. The first test feeds the rays to physics raycasts, the second checks known points at
 * the screen's edges, and the parameterised one compares the conversions with the view and
 * projection matrices.
 */
#include "tests/engine_physics/PhysicsTestScene.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Member order matters: the base class provides the world before the eye is created in it, and the
// eye must exist before the camera is added to it.
struct CameraScene : PhysicsTestScene {
    SceneObject& eye = world.createObject("Camera");
    Camera& camera = eye.addComponent<Camera>();

    CameraScene(int width, int height) { world.screen().setSize(width, height); }
    glm::vec3 centre() {
        return {0.5f * static_cast<float>(world.screen().width()), 0.5f * static_cast<float>(world.screen().height()),
                0.0f};
    }
};

} // namespace

TEST(Camera, RayThroughTheScreenCentreHitsWhatIsStraightAheadAndAnOffCentreTargetAtItsPixel) {
    CameraScene scene(640, 960);
    scene.eye.setPosition({0.0f, 1.0f, -10.0f});
    scene.staticBox("Ahead", {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f));

    const Ray centre = scene.camera.screenPointToRay(scene.centre());
    expectNear(centre.direction, {0.0f, 0.0f, 1.0f}, 1e-6f);
    // Rays start on the near plane rather than at the eye.
    expectNear(centre.origin, {0.0f, 1.0f, -10.0f + scene.camera.nearClip}, 1e-6f);
    auto hit = scene.physics().raycast(centre, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Ahead");
    // The box is 1 m deep around z 0, so its front face is at -0.5.
    EXPECT_NEAR(hit->point.z, -0.5f, 1e-3f);

    // Turned and pitched down a little, toward a tagged target up and to the right.
    scene.eye.setRotation(quatFromEuler({6.0f, 12.0f, 0.0f}));
    SceneObject& target = scene.world.createObject("Target");
    target.setTag("Target");
    target.setPosition({2.5f, 1.5f, -1.0f});
    target.addComponent<SphereCollider>().setRadius(0.3f);
    const glm::vec3 pixel = scene.camera.worldToScreenPoint(target.position());
    ASSERT_GT(pixel.x, scene.centre().x);
    ASSERT_LT(pixel.x, 640.0f);
    // Depth is measured along the forward direction, so for a target off centre it is less than
    // the straight distance.
    EXPECT_NEAR(pixel.z, glm::dot(target.position() - scene.eye.position(), scene.eye.forward()), 1e-4f);
    hit = scene.physics().raycast(scene.camera.screenPointToRay(pixel), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->object->compareTag("Target"));
    // The ray aims at the sphere's centre but stops at its surface, one radius of 0.3 short of it.
    EXPECT_NEAR(glm::distance(hit->point, target.position()), 0.3f, 2e-3f);
}

TEST(Camera, TheVerticalFieldOfViewSpansTheScreenHeightAndTheAspectItsWidth) {
    CameraScene scene(1280, 720);
    scene.camera.fieldOfView = 40.0f;
    const float d = 10.0f;
    // Half the field of view reaches from the centre to the top edge: 10 * tan(20°) is about 3.64
    // m at depth 10. Times the aspect of 16:9, the side edge is about 6.47 m out.
    const float halfHeight = d * std::tan(glm::radians(20.0f));
    const float aspect = 1280.0f / 720.0f;
    expectNear(scene.camera.worldToScreenPoint({0.0f, halfHeight, d}), {640.0f, 720.0f, d}, 1e-2f);
    expectNear(scene.camera.worldToScreenPoint({-halfHeight * aspect, 0.0f, d}), {0.0f, 360.0f, d}, 1e-2f);

    scene.camera.orthographic = true;
    scene.camera.orthographicSize = 3.0f;
    // The orthographic size is half the visible height, so 3 m down is the bottom edge and 3 * 16
    // / 9 = 5.33 m across is the right one. The depth of 7 shows up in z and does not shift the
    // pixel.
    expectNear(scene.camera.worldToScreenPoint({3.0f * aspect, -3.0f, 7.0f}), {1280.0f, 0.0f, 7.0f}, 1e-2f);
    // Orthographic rays all run along the view, so the pixel moves the origin and not the
    // direction.
    const Ray ray = scene.camera.screenPointToRay({1280.0f, 720.0f, 0.0f});
    expectNear(ray.direction, {0.0f, 0.0f, 1.0f}, 1e-6f);
    expectNear(ray.origin, {3.0f * aspect, 3.0f, scene.camera.nearClip}, 1e-5f);
}

// The parameter chooses the projection: true is orthographic.
class CameraProjection : public testing::TestWithParam<bool> {};

TEST_P(CameraProjection, ScreenPointsRoundTripAndAgreeWithTheMatrices) {
    CameraScene scene(720, 1280);
    scene.camera.orthographic = GetParam();
    scene.eye.setPosition({1.0f, 2.0f, -12.0f});
    scene.eye.setRotation(quatFromEuler({8.0f, -20.0f, 3.0f}));
    const glm::mat4 viewProjection = scene.camera.projectionMatrix() * scene.camera.viewMatrix();
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {-3.0f, 1.2f, -4.0f}, {2.0f, 2.44f, 3.0f}, {-8.0f, 0.5f, 20.0f}};
    for (const glm::vec3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
        const glm::vec3 pixel = scene.camera.worldToScreenPoint(p);
        // The pixel keeps its depth in z, and that is what lets one screen point lead back to one
        // world point.
        expectNear(scene.camera.screenToWorldPoint(pixel), p, 1e-3f);

        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        // Dividing by w gives coordinates from -1 to 1, which the next lines map to pixels: an x
        // of 0 lands at 360 of 720.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 720.0f, pixel.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * 1280.0f, pixel.y, 1e-2f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        // The view matrix puts the point at its distance along the view.
        EXPECT_NEAR((scene.camera.viewMatrix() * glm::vec4(p, 1.0f)).z, pixel.z, 1e-3f);

        // The ray through the pixel passes through the point.
        const Ray ray = scene.camera.screenPointToRay(pixel);
        const glm::vec3 toPoint = p - ray.origin;
        // With a direction of unit length, the cross product's length is the point's distance from
        // the ray's line. The dot product then makes sure that the point lies ahead of the origin
        // and not behind it.
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
    }
    // The near plane maps to depth -1.
    const glm::vec4 nearClip = viewProjection * glm::vec4(scene.eye.position() + scene.eye.forward() * 0.3f, 1.0f);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
}

// The function names each case by its projection, so a failure shows which one broke without
// decoding an index.
INSTANTIATE_TEST_SUITE_P(, CameraProjection, testing::Values(false, true), [](const testing::TestParamInfo<bool>& p) {
    return p.param ? "Orthographic" : "Perspective";
});
