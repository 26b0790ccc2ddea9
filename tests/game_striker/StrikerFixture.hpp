#pragma once

#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/striker/ShootAI.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The real swipe scene, its first frame played (the AI keeps goal from then on), driven frame by
// frame from a test.
class StrikerFixture : public ::testing::Test {
protected:
    StrikerFixture() {
        session = testsupport::openScene("swipe");
        frames(1);
        // These tests follow shots kick after kick; slowed ones would fly on another clock.
        game::SlowMotion::share->_mode = "Never";
    }

    engine::World& world() { return session->world(); }
    game::ShootAI& striker() { return *game::ShootAI::shareAI; }
    engine::RigidBody& ball() { return *striker().ballBody(); }
    glm::vec3 ballPosition() { return striker().ballObject()->position(); }
    // The ball's velocity in its aim frame: +z toward the goal centre.
    glm::vec3 aimVelocity() { return striker().ballObject()->parent()->inverseTransformDirection(ball().velocity()); }
    glm::vec3 inAim(glm::vec3 worldPoint) {
        return striker().ballObject()->parent()->inverseTransformPoint(worldPoint);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    std::size_t count(const std::string& event) { return session->trace().linesOf(event).size(); }

    // A new turn with the ball on a spot.
    void newTurn(float x, float z) {
        world().service<game::TurnReset>().run(glm::vec2{x, z});
        frames(1);
    }
    // The keeper out of the way, for flights that only the striker shapes.
    void withoutKeeper() { world().find("GoalKeeper")->setActive(false); }

    // Plays frames until the verdict (or the limit): the verdict's isGoal, if one came.
    std::optional<bool> untilVerdict(int limit = 600) {
        const std::size_t before = count("GoalDetermine.EventFinishShoot");
        for (int i = 0; i < limit && count("GoalDetermine.EventFinishShoot") == before; ++i)
            frames(1);
        const auto verdicts = session->trace().linesOf("GoalDetermine.EventFinishShoot");
        if (verdicts.size() == before) return std::nullopt;
        return verdicts.back()["isGoal"].get<bool>();
    }

    std::unique_ptr<headless::ScenarioSession> session;
};
