#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/keeper/GoalKeeperRootMotion.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The real swipe scene, keeper and panels included, run through the scenario machinery and
// driven frame by frame from a test.
class KeeperFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The scene is built; with `firstFrame` its first frame has run, so the level is set. These
    // tests pin the keeper's original timings and dive, so the scene plays the classic pacing.
    explicit KeeperFixture(bool firstFrame = true) {
        session = testsupport::openScene("swipe", {640, 960}, true);
        if (firstFrame) frames(1);
        quietSlowMotion();
        // These tests follow a kick past its verdict and place every ball themselves; the turn
        // cycle's own next turn has tests of its own.
        world().find("AutoResetAfterShootFinish")->destroy();
    }

    engine::World& world() { return session->world(); }
    game::GoalKeeper& keeper() { return *game::GoalKeeper::share; }
    game::GoalKeeperHorizontalFly& fly() { return *game::GoalKeeperHorizontalFly::share; }
    game::GoalKeeperLevel& levels() { return *game::GoalKeeperLevel::share; }
    game::GoalKeeperRootMotion& rootMotion() { return *game::GoalKeeperRootMotion::share; }
    game::GoalKeeperClone& clone() { return *game::GoalKeeperClone::share; }
    engine::Animator& animator() { return *keeper().animator(); }
    engine::Animator& cloneAnimator() { return *clone().animator(); }
    game::Shoot& shoot() { return *game::Shoot::share; }
    engine::RigidBody& ball() { return *shoot().ballBody(); }
    engine::SceneObject& target() { return *keeper()._ballTarget; }
    glm::vec3 keeperPosition() { return keeper().sceneObject().position(); }

    // These tests measure the keeper and set the clock themselves; slow motion would set it back
    // to 1 every physics step. A turn reset switches it on again.
    void quietSlowMotion() { game::SlowMotion::share->setEnabled(false); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    std::vector<headless::TraceWriter::Line> lines(const std::string& event) { return session->trace().linesOf(event); }
    std::size_t count(const std::string& event) { return lines(event).size(); }

    // A new turn with the ball on a spot.
    void newTurn(float x, float z) {
        world().service<game::TurnReset>().run(glm::vec2{x, z});
        quietSlowMotion();
        frames(1);
    }

    // Kicks through a point of the goal mouth and plays to the verdict: true for a goal.
    // `beforeEachFrame` runs before every frame of the kick.
    std::optional<bool> shootAt(glm::vec2 aimPoint, int limit = 400,
                                const std::function<void()>& beforeEachFrame = nullptr) {
        const auto frame = [&] {
            if (beforeEachFrame) beforeEachFrame();
            frames(1);
        };
        const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), aimPoint);
        const std::size_t before = count("GoalDetermine.EventFinishShoot");
        world().input().pressPointer(swipe.press);
        frame();
        world().input().movePointer(swipe.release);
        frame();
        world().input().releasePointer();
        for (int i = 0; i < limit && count("GoalDetermine.EventFinishShoot") == before; ++i)
            frame();
        const auto verdicts = lines("GoalDetermine.EventFinishShoot");
        if (verdicts.size() == before) return std::nullopt;
        return verdicts.back()["isGoal"].get<bool>();
    }

    std::unique_ptr<headless::ScenarioSession> session;
};
