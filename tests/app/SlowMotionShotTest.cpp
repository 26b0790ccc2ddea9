#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/InterpolatedPlacements.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// Every kick slowed; a lofted kick at the keeper, slowed from frame 57 on.
const char* const kSlowKick = R"({
  "scene": "swipe",
  "frames": 600,
  "set": {"SlowMotion._slowMotionAfterCount": 0},
  "script": [
    {"frame": 1, "call": "TurnReset.newTurn", "args": [0, -18]},
    {"frame": 2, "pointer": "down", "at": [320, 150]},
    {"frame": 3, "pointer": "move", "at": [335, 330]},
    {"frame": 4, "pointer": "move", "at": [352, 520]},
    {"frame": 5, "pointer": "up"}
  ]
})";

// The darkness-weighted middle of the ball's shadow on the turf, near where it should be.
glm::vec2 shadowIn(const Picture& picture, glm::vec2 near) {
    glm::vec2 sum{0.0f};
    float weight = 0.0f;
    for (int y = static_cast<int>(near.y) - 12; y <= static_cast<int>(near.y) + 12; ++y) {
        for (int x = static_cast<int>(near.x) - 18; x <= static_cast<int>(near.x) + 18; ++x) {
            const glm::vec3 c = picture.at(x, y);
            // Turf is about 130 green here; the shadow darkens it.
            const float w = Picture::isGrass(c) ? std::max(0.0f, 125.0f - c.g) : 0.0f;
            sum += w * (glm::vec2(x, y) + 0.5f); // the pixel's middle
            weight += w;
        }
    }
    return weight > 0.0f ? sum / weight : glm::vec2(-1.0f);
}

} // namespace

// At a tenth of the pace a physics step comes every sixth frame. The window must still move the
// shadow on every frame, to where the drawn placements say, not hold it and jump once a step.
TEST(SlowMotionShots, TheShadowMovesOnEveryFrameWhereTheDrawnPlacementsPutIt) {
    testsupport::TempDir folder;
    const auto script = folder / "slow.json";
    std::ofstream(script) << kSlowKick;

    headless::ScenarioSession model(std::get<headless::Scenario>(headless::parseScenario(kSlowKick, "slow.json")));
    ASSERT_FALSE(model.prepare().has_value());
    const auto& drawn = model.world().service<engine::InterpolatedPlacements>();
    constexpr int kFirst = 60;
    constexpr int kLast = 65;
    while (model.frame() < kFirst)
        model.step();

    std::vector<glm::vec2> seen;
    std::vector<glm::vec2> expected;
    for (int frames = kFirst; frames <= kLast; ++frames) {
        // The window's Nth drawn frame is the model's frame N - 1.
        const engine::SceneObject& shadow = *model.world().find("BallShadow");
        const engine::Camera& camera = *game::Shoot::share->mainCamera();
        const glm::vec3 p = camera.worldToScreenPoint(drawn.position(shadow));
        expected.push_back({p.x, 960.0f - p.y});
        model.step();

        const auto png = folder / ("slow" + std::to_string(frames) + ".png");
        const ProgramRun run = ProgramRun::of({"--script", script.string(), "--screenshot", png.string(), "--frames",
                                               std::to_string(frames), "--render-scale", "1"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Picture picture(png);
        ASSERT_TRUE(picture.loaded());
        seen.push_back(shadowIn(picture, expected.back()));
        EXPECT_LT(glm::distance(seen.back(), expected.back()), 0.4f)
            << "frame " << frames << ": seen at " << seen.back().x << "," << seen.back().y;
    }
    // About a third of a pixel a frame up the screen, on every frame; the simulation itself moved
    // the shadow on one of these frames only.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i - 1].y - seen[i].y, 0.15f) << "frame " << kFirst + i;
}
