#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/replay/GoalKeeperRecord.hpp"
#include "game/replay/RecordDebug.hpp"
#include "game/replay/ShootRecord.hpp"
#include "game/shared/TurnReset.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A real play scene run through the scenario machinery, driven frame by frame: kicks by swipe,
// replays through the replay panel's operations.
class ReplayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit ReplayFixture(const std::string& scene = "swipe") {
        session = testsupport::openScene(scene);
        frames(1);
        // Every kick at normal speed, whichever it is.
        game::SlowMotion::share->_slowMotionAfterCount = 1 << 20;
    }

    engine::World& world() { return session->world(); }
    game::Shoot& shoot() { return *game::Shoot::share; }
    engine::RigidBody& ball() { return *shoot().ballBody(); }
    glm::vec3 ballPosition() { return shoot().ballObject()->position(); }
    game::ShootRecord& ballRecord() { return *game::ShootRecord::share; }
    game::GoalKeeperRecord& keeperRecord() { return *game::GoalKeeperRecord::share; }
    game::GoalKeeperLevel& levels() { return *game::GoalKeeperLevel::share; }
    game::GoalKeeper& keeper() { return *game::GoalKeeper::share; }
    engine::Animator& animator() { return *keeper().animator(); }
    glm::vec3 keeperPosition() { return keeper().sceneObject().position(); }
    game::RecordDebug& panel() { return *world().find("ReplayPanel")->getComponent<game::RecordDebug>(); }

    // Frames of the scenario's own length, or of `step` seconds each.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    void frames(int n, float step) {
        for (int i = 0; i < n; ++i)
            world().frame(step);
    }
    std::size_t count(const std::string& event) { return session->trace().linesOf(event).size(); }
    std::vector<std::string> logLines() {
        std::vector<std::string> out;
        for (const auto& line : session->trace().linesOf("log"))
            out.push_back(line["text"].get<std::string>());
        return out;
    }

    void newTurn(glm::vec2 spot) {
        world().service<game::TurnReset>().run(spot);
        frames(1);
    }
    // Swipes through a point of the goal mouth (x across, y high on the line) and plays on to
    // the verdict: whether one came. Each frame is `step` long (the scenario's with 0).
    bool kickToVerdict(glm::vec2 aim, float step = 0.0f, int limit = 600) {
        const auto frame = [&] { step > 0.0f ? frames(1, step) : frames(1); };
        const std::size_t before = count("GoalDetermine.EventFinishShoot");
        const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), aim);
        world().input().pressPointer(swipe.press);
        frame();
        world().input().movePointer(swipe.release);
        frame();
        world().input().releasePointer();
        for (int i = 0; i < limit && count("GoalDetermine.EventFinishShoot") == before; ++i)
            frame();
        return count("GoalDetermine.EventFinishShoot") > before;
    }
    // Presses "Replay" and runs the frames of its second of waiting, up to and with the one in
    // which the replays start: the first replayed frame of the keeper and of the ball.
    void startReplay() {
        panel().Replay();
        int waited = 0;
        while (!keeperRecord().shouldReplay && waited < 120) {
            frames(1);
            ++waited;
        }
        ASSERT_TRUE(keeperRecord().shouldReplay);
        ASSERT_NEAR(waited * kFrame, game::RecordDebug::kReplayDelay, 1.5f * kFrame) << "it waits a second";
    }

    std::unique_ptr<headless::ScenarioSession> session;
};
