#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// A kick past the diving keeper into the net, then its replay: the replay shows each frame of
// the kick 156 frames later.
const std::string kScript = R"({"scene": "swipe", "frames": 400, "script": [
    {"frame": 1, "call": "TurnReset.newTurn", "args": [0, -18]},
    {"frame": 2, "pointer": "down", "at": [320, 200]},
    {"frame": 3, "pointer": "move", "at": [285, 280]},
    {"frame": 4, "pointer": "move", "at": [250, 360]},
    {"frame": 5, "pointer": "up"},
    {"frame": 100, "call": "RecordDebug.Replay"}]})";
constexpr int kReplayLag = 156;

struct Box {
    int left, top, right, bottom;
};

class ReplayWindow : public ::testing::Test {
protected:
    Picture shot(int frames) {
        const auto png = folder.path() / ("shot" + std::to_string(frames) + ".png");
        const auto file = folder.path() / "script.json";
        std::ofstream(file) << kScript;
        const ProgramRun run = ProgramRun::of(
            {"--script", file.string(), "--screenshot", png.string(), "--frames", std::to_string(frames)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return Picture(png);
    }

    // Where the keeper stands on the screen after `frames` frames: around every one of his bones,
    // as the main camera sees them, with the ball's own place left out.
    Box keeperBox(int frames, glm::vec2& ball) {
        headless::ScenarioSession session(std::get<headless::Scenario>(headless::parseScenario(kScript, "s.json")));
        EXPECT_FALSE(session.prepare().has_value());
        for (int i = 0; i < frames; ++i)
            session.step();
        const engine::Camera& camera = *game::Shoot::share->mainCamera();
        const float height = static_cast<float>(session.world().screen().height());
        Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        const auto widen = [&](const engine::SceneObject& bone, const auto& self) -> void {
            const glm::vec3 p = camera.worldToScreenPoint(bone.position());
            box = {std::min(box.left, static_cast<int>(p.x)), std::min(box.top, static_cast<int>(height - p.y)),
                   std::max(box.right, static_cast<int>(p.x)), std::max(box.bottom, static_cast<int>(height - p.y))};
            for (const engine::SceneObject* child : bone.children())
                self(*child, self);
        };
        widen(game::GoalKeeper::share->sceneObject(), widen);
        const glm::vec3 b = camera.worldToScreenPoint(game::Shoot::share->ballObject()->position());
        ball = {b.x, height - b.y};
        constexpr int kMargin = 12; // a head, a glove beyond its bone
        return {box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
    }

    // Share of the box's pixels (away from either ball) that differ between the pictures.
    static float differing(const Picture& a, const Picture& b, Box box, glm::vec2 ballA, glm::vec2 ballB) {
        int compared = 0;
        int differ = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                const glm::vec2 p(x, y);
                if (glm::length(p - ballA) < 16.0f || glm::length(p - ballB) < 16.0f) continue;
                ++compared;
                const glm::vec3 d = glm::abs(a.at(x, y) - b.at(x, y));
                differ += std::max({d.r, d.g, d.b}) > 8.0f;
            }
        return compared ? static_cast<float>(differ) / static_cast<float>(compared) : 1.0f;
    }

    testsupport::TempDir folder;
};

} // namespace

TEST_F(ReplayWindow, TheReplayShowsTheKicksDive) {
    constexpr int kDive = 64; // the keeper stretched out, the ball about to pass him
    glm::vec2 ballKick, ballReplay, ballEarlier;
    const Box box = keeperBox(kDive, ballKick);
    const Box replayed = keeperBox(kDive + kReplayLag, ballReplay);
    EXPECT_NEAR(replayed.left, box.left, 1);
    EXPECT_NEAR(replayed.right, box.right, 1);
    EXPECT_GT(box.right - box.left, 40) << "a keeper on the screen";
    keeperBox(kDive - 30 + kReplayLag, ballEarlier);

    const Picture kick = shot(kDive);
    const Picture replay = shot(kDive + kReplayLag);
    const Picture earlier = shot(kDive - 30 + kReplayLag);
    ASSERT_TRUE(kick.loaded() && replay.loaded() && earlier.loaded());
    EXPECT_LT(differing(kick, replay, box, ballKick, ballReplay), 0.01f) << "the same dive";
    // Half a second earlier in the replay the keeper stands elsewhere: the comparison sees it.
    EXPECT_GT(differing(kick, earlier, box, ballKick, ballEarlier), 0.2f);
}
