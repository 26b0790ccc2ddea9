#pragma once

#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <memory>

// The real swipe scene run through the scenario machinery, driven frame by frame; `classic` plays
// it at the original pacing.
class SwipeFixture : public ::testing::Test {
protected:
    explicit SwipeFixture(glm::ivec2 screen = {640, 960}, bool classic = false) {
        session = testsupport::openScene("swipe", screen, classic);
        frames(1);
        // These tests judge single kicks into an empty goal; the keeper and the turn cycle have
        // tests of their own.
        world().find("GoalKeeper")->setActive(false);
        world().find("AutoResetAfterShootFinish")->destroy();
    }

    engine::World& world() { return session->world(); }
    game::Shoot& shoot() { return *game::Shoot::share; }
    engine::RigidBody& ball() { return *shoot().ballBody(); }
    engine::Camera& camera() { return *shoot().mainCamera(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    // Frames until the verdict or the limit; the verdict lines seen so far.
    std::vector<headless::TraceWriter::Line> untilVerdict(int limit = 600) {
        for (int i = 0; i < limit && verdicts().empty(); ++i)
            session->step();
        return verdicts();
    }
    std::vector<headless::TraceWriter::Line> verdicts() {
        return session->trace().linesOf("GoalDetermine.EventFinishShoot");
    }
    std::size_t count(const std::string& event) { return session->trace().linesOf(event).size(); }

    // Puts the ball on a spot and lets the placement settle for a frame.
    void placeBall(float x, float z) {
        world().service<game::TurnReset>().run(glm::vec2{x, z});
        frames(1);
    }
    glm::vec2 pixelOf(glm::vec3 world) {
        const glm::vec3 p = camera().worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A press, then one move per frame through `points`.
    void drag(glm::vec2 press, std::initializer_list<glm::vec2> points) {
        world().input().pressPointer(press);
        frames(1);
        for (glm::vec2 p : points) {
            world().input().movePointer(p);
            frames(1);
        }
    }
    void release() {
        world().input().releasePointer();
        frames(1);
    }
    // A swipe that sends the ball through a point of the goal line (x across, y up).
    void kickAt(glm::vec2 goalPoint) {
        const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), goalPoint);
        drag(swipe.press, {swipe.release});
        release();
    }

    std::unique_ptr<headless::ScenarioSession> session;
};
