#include "engine/core/SceneObject.hpp"
#include "engine/render/InterpolatedPlacements.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>

// The window draws what the physics steps move between the last two steps' placements. At a
// time scale of 0.1 a step comes every sixth frame or so; the ball and its shadow must still move
// on every drawn frame, and the keeper with them.
TEST(SmoothSlowMotion, BallShadowAndKeeperMoveOnEveryDrawnFrameWhileTheSimulationMovesInSteps) {
    headless::Scenario scenario;
    scenario.scene = "swipe";
    scenario.frames = 100000;
    headless::ScenarioSession session(scenario);
    ASSERT_FALSE(session.prepare().has_value());
    engine::World& world = session.world();
    // What the window does from its first frame on.
    const auto& drawn = world.service<engine::InterpolatedPlacements>();
    session.step();
    game::SlowMotion::share->_mode = "Always";
    world.service<game::TurnReset>().run(glm::vec2(0.0f, -18.0f));
    session.step();
    const glm::vec2 swipe[] = {{320, 150}, {335, 330}, {352, 520}};
    world.input().pressPointer(swipe[0]);
    session.step();
    for (glm::vec2 p : {swipe[1], swipe[2]}) {
        world.input().movePointer(p);
        session.step();
    }
    world.input().releasePointer();
    for (int i = 0; i < 300 && world.time().timeScale() == 1.0f; ++i)
        session.step();
    ASSERT_EQ(world.time().timeScale(), 0.1f);

    engine::SceneObject& ball = *game::Shoot::share->ballObject();
    const engine::SceneObject* shadow = world.find("BallShadow");
    const engine::SceneObject* hips = world.find("Hips");
    ASSERT_TRUE(shadow && hips);
    glm::vec3 lastBall = drawn.position(ball);
    glm::vec3 lastShadow = drawn.position(*shadow);
    glm::vec3 lastHips = drawn.position(*hips);
    glm::vec3 lastTrue = ball.position();
    int simulatedMoves = 0;
    constexpr int kFrames = 24;
    for (int frame = 0; frame < kFrames; ++frame) {
        session.step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        const glm::vec3 b = drawn.position(ball);
        const glm::vec3 s = drawn.position(*shadow);
        // Toward the goal, a little every frame: a step's 0.14 m spread over its six frames.
        EXPECT_GT(b.z - lastBall.z, 0.015f);
        EXPECT_LT(b.z - lastBall.z, 0.05f);
        EXPECT_GT(s.z - lastShadow.z, 0.015f);
        EXPECT_LT(s.z - lastShadow.z, 0.05f);
        EXPECT_NE(drawn.position(*hips), lastHips);
        // One step behind the simulation, never ahead of it.
        EXPECT_LE(b.z, ball.position().z);
        EXPECT_GT(b.z, ball.position().z - 0.15f);
        if (ball.position() != lastTrue) ++simulatedMoves;
        lastBall = b;
        lastShadow = s;
        lastHips = drawn.position(*hips);
        lastTrue = ball.position();
    }
    // 24 frames of 1/600 s of game time hold five steps of 0.008 s.
    EXPECT_GE(simulatedMoves, 4) << "the simulation itself moves the ball once a step";
    EXPECT_LE(simulatedMoves, 6);
}
