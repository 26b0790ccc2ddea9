#include "engine/render/TrailRenderer.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

using engine::TrailRenderer;
using engine::World;

namespace {

class TrailTest : public ::testing::Test {
protected:
    // Moves the ball one metre forward per frame of 0.125 s.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ball.setPosition(ball.position() + glm::vec3(0.0f, 0.0f, 1.0f));
            world.frame(0.125f);
        }
    }

    World world;
    engine::SceneObject& ball = world.createObject("Ball");
};

} // namespace

TEST_F(TrailTest, KeepsOnlyPointsYoungerThanItsTime) {
    auto& trail = ball.addComponent<TrailRenderer>();
    trail.time = 0.5f;
    frames(10);
    // Samples at 0.125 s steps; those more than 0.5 s old are gone: ages 0, 0.125 ... 0.5 remain.
    ASSERT_EQ(trail.pointCount(), 5u);
    EXPECT_EQ(trail.point(0).position.z, 6.0f);
    EXPECT_EQ(trail.point(4).position.z, 10.0f);
    EXPECT_DOUBLE_EQ(trail.point(4).time, world.time().time());
    EXPECT_EQ(trail.points().size(), 5u);

    // At time scale 0 nothing ages, so nothing is dropped.
    world.time().setTimeScale(0.0f);
    world.frame(0.125f);
    EXPECT_EQ(trail.pointCount(), 6u);
}

TEST_F(TrailTest, HoldsNoPointsWhileItsTimeIsZeroAndStartsAfreshAfter) {
    auto& trail = ball.addComponent<TrailRenderer>();
    frames(4);
    EXPECT_EQ(trail.pointCount(), 4u);
    trail.time = 0.0f; // a reset: the ball jumps back to the spot
    ball.setPosition({0.0f, 0.0f, -20.0f});
    frames(1);
    EXPECT_EQ(trail.pointCount(), 0u);
    trail.time = 1.0f;
    frames(2);
    ASSERT_EQ(trail.pointCount(), 2u);
    EXPECT_EQ(trail.point(0).position.z, -18.0f) << "nothing from before the reset";
}

TEST_F(TrailTest, AFullRingReplacesItsOldestPoint) {
    auto& trail = ball.addComponent<TrailRenderer>(3);
    trail.time = 100.0f;
    frames(5);
    ASSERT_EQ(trail.pointCount(), 3u);
    EXPECT_EQ(trail.point(0).position.z, 3.0f);
    EXPECT_EQ(trail.point(2).position.z, 5.0f);
    EXPECT_FLOAT_EQ(trail.widthAt(0.0f), trail.startWidth);
    EXPECT_FLOAT_EQ(trail.widthAt(1.0f), trail.endWidth);
}
