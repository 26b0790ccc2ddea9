#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A low shot just past the keeper's raised arm: the goal badge comes up where, seen from the
// kicker, the arm stands in front of its left side.
const char* const kGoalPastTheArm = R"({
  "scene": "swipe",
  "frames": 400,
  "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 1, "call": "CameraManager.reset"},
    {"frame": 2, "pointer": "down", "at": [320, 200]},
    {"frame": 3, "pointer": "move", "at": [332, 390]},
    {"frame": 4, "pointer": "move", "at": [345, 580]},
    {"frame": 5, "pointer": "up"}
  ]
})";
constexpr int kFrames = 76;
// Of the badge's square, the half-width of the white rim's middle: the texture's rim runs from
// 0.6 to 0.69 of it.
constexpr float kRimFrom = 0.62f;
constexpr float kRimTo = 0.67f;

} // namespace

TEST(GoalBadge, ShowsWholeOverTheKeeperStandingBeforeIt) {
    testsupport::TempDir folder;
    const auto script = folder.path() / "script.json";
    std::ofstream(script) << kGoalPastTheArm;
    const auto png = folder.path() / "shot.png";
    const ProgramRun run = ProgramRun::of({"--script", script.string(), "--screenshot", png.string(), "--frames",
                                           std::to_string(kFrames), "--render-scale", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture(png);
    ASSERT_TRUE(picture.loaded());

    // The same run headless: where the badge stands and how large it is on screen.
    auto scenario = std::get<headless::Scenario>(headless::parseScenario(kGoalPastTheArm, "script.json"));
    headless::ScenarioSession session(scenario);
    ASSERT_FALSE(session.prepare().has_value());
    for (int i = 0; i < kFrames; ++i)
        ASSERT_TRUE(session.step());
    engine::SceneObject* icon = session.world().find("GoalIcon");
    ASSERT_TRUE(icon && icon->activeInHierarchy()) << "the goal is in and its badge up";
    const engine::Camera& camera = *game::Shoot::share->mainCamera();
    const glm::vec3 at = icon->position();
    const float halfSide =
        0.5f * icon->getComponent<engine::MeshRenderer>()->mesh->bounds().size().x * icon->localScale().x;
    auto pixelOf = [&](glm::vec3 p) {
        const glm::vec3 s = camera.worldToScreenPoint(p);
        return glm::vec2(s.x, static_cast<float>(picture.height()) - s.y);
    };
    const glm::vec2 centre = pixelOf(at);
    const float half = glm::distance(centre, pixelOf(at + camera.sceneObject().right() * halfSide));
    ASSERT_GT(half, 15.0f) << "badge too small on screen to judge";

    // The keeper's arm is in front of the rim's left half; drawn over him, the rim shows whole.
    std::vector<glm::vec3> left;
    for (int y = static_cast<int>(centre.y - kRimTo * half); y <= static_cast<int>(centre.y + kRimTo * half); ++y) {
        for (int x = static_cast<int>(centre.x - kRimTo * half); x < static_cast<int>(centre.x); ++x) {
            const float r = glm::distance(glm::vec2(x, y), centre);
            if (r >= kRimFrom * half && r <= kRimTo * half) left.push_back(picture.at(x, y));
        }
    }
    ASSERT_GT(left.size(), 20u);
    const auto white = [](glm::vec3 c) { return Picture::isNeutral(c) && Picture::luminance(c) > 170.0f; };
    EXPECT_GT(Picture::fraction(left, white), 0.9f) << "badge at " << centre.x << "," << centre.y << ", " << half;
}
