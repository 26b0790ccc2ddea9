/*
 * Checks where objects are drawn when frames and physics steps run at different rates. Small
 * walker components move an object either in the physics step or in the frame; the tests run the
 * world frame by frame and compare the drawn placement with the object's own. Time is slowed to a
 * tenth, so several frames fall between two steps and the blending shows. Step-moved objects must
 * be drawn one step late, others exactly where they are, and a trail must end at the drawn place.
 */
#include "engine/render/InterpolatedPlacements.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStride = 0.1f; // m a step

// Moves its object a stride along x and turns it a little at every physics step, as the
// simulation moves a ball.
struct StepWalker : engine::Component {
    // The turn is multiplied on the left, so it is about the world's y axis, by 0.05 rad a step.
    void onPhysicsStep() override {
        sceneObject().setPosition(sceneObject().position() + glm::vec3(kStride, 0.0f, 0.0f));
        sceneObject().setRotation(glm::angleAxis(0.05f, glm::vec3(0, 1, 0)) * sceneObject().rotation());
    }
};
// Moves its object every frame.
struct FrameWalker : engine::Component {
    void onFrame() override { sceneObject().setPosition(sceneObject().position() + glm::vec3(0.0f, 0.0f, 0.01f)); }
};

class InterpolatedPlacementsTest : public ::testing::Test {
protected:
    engine::SceneObject& drawnObject(const char* name) {
        auto& object = world.createObject(name);
        object.addComponent<engine::MeshRenderer>(engine::Mesh::sphere(0.1f));
        return object;
    }
    // Must stay above the reference below, which is initialised from this world's service.
    engine::World world;
    const engine::InterpolatedPlacements& drawn = world.service<engine::InterpolatedPlacements>();
};

TEST_F(InterpolatedPlacementsTest, WhatTheStepsMoveIsDrawnBetweenTheLastTwoStepsOnEveryFrame) {
    engine::SceneObject& ball = drawnObject("ball");
    ball.addComponent<StepWalker>();
    world.time().setTimeScale(0.1f);
    // Runs frames until the first step has moved the ball; before that there are no two placements
    // to blend.
    while (world.time().physicsTime() == 0.0)
        world.frame(kFrame);
    float last = drawn.position(ball).x;
    // 1/600 s of game time a frame, so the 30 frames below cover 0.05 s.
    const double gameStep = kFrame * 0.1;
    for (int frame = 0; frame < 30; ++frame) {
        world.frame(kFrame);
        const float x = drawn.position(ball).x;
        // Where the steps had it one step ago, moved on at the clock's pace.
        const double behind = world.time().time() - world.time().fixedDeltaTime();
        // The ball starts at 0 and gains one stride a step, so at 2.5 steps of game time it is
        // drawn at 1.5 strides, 0.15 m.
        EXPECT_NEAR(x, kStride * behind / world.time().fixedDeltaTime(), 1e-4) << frame;
        EXPECT_NEAR(x - last, kStride * gameStep / world.time().fixedDeltaTime(), 1e-4) << frame;
        EXPECT_LE(x, ball.position().x);
        last = x;
    }
    // Taking the rotation from the matrix works because the ball has no scale.
    const glm::quat r = glm::quat_cast(drawn.localToWorld(ball));
    EXPECT_LT(glm::angle(r * glm::inverse(ball.rotation())), 0.05f + 1e-4f) << "turned part of a step behind";
}

TEST_F(InterpolatedPlacementsTest, WhatMovedSinceTheLastStepIsDrawnWhereItIs) {
    engine::SceneObject& teleported = drawnObject("teleported");
    teleported.addComponent<StepWalker>();
    engine::SceneObject& walker = drawnObject("walker");
    walker.addComponent<FrameWalker>();
    engine::SceneObject& still = drawnObject("still");
    still.setPosition({1.0f, 2.0f, 3.0f});
    still.setLocalScale({2.0f, 1.0f, 1.0f});
    world.time().setTimeScale(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        world.frame(kFrame);
        // Exact equality: any blend with an earlier placement would show as a small difference.
        EXPECT_EQ(drawn.position(walker), walker.position()) << frame;
        EXPECT_EQ(drawn.localToWorld(still), still.localToWorld()) << frame;
    }
    // A reset between frames: no slide from the old spot.
    teleported.setPosition({-5.0f, 0.0f, 0.0f});
    // Asked before another frame runs, so the new place has to count at once.
    EXPECT_EQ(drawn.position(teleported), teleported.position());
    for (int frame = 0; frame < 12; ++frame) {
        world.frame(kFrame);
        // Later steps walk on toward +x, so a smaller x would lie behind the reset spot.
        EXPECT_GE(drawn.position(teleported).x, -5.0f) << frame;
    }
}

TEST_F(InterpolatedPlacementsTest, ATrailEndsAtItsObjectsDrawnPlace) {
    engine::SceneObject& ball = drawnObject("ball");
    ball.addComponent<StepWalker>();
    auto& trail = ball.addComponent<engine::TrailRenderer>();
    world.time().setTimeScale(0.1f);
    for (int frame = 0; frame < 40; ++frame) {
        world.frame(kFrame);
        const std::vector<glm::vec3> points = drawn.trailPoints(trail);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back(), drawn.position(ball)) << frame;
        for (std::size_t i = 1; i < points.size(); ++i)
            ASSERT_LT(points[i - 1].x, points[i].x) << "in order, without repeats, none past the head";
    }
    // The ball stands still between steps, so the raw trail collects equal samples that the drawn
    // points leave out.
    EXPECT_GT(trail.pointCount(), drawn.trailPoints(trail).size()) << "a sample a frame, most of them repeats";
}

} // namespace
