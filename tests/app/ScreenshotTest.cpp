#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/parts/GoalGeometry.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

using scenes::GoalGeometry;

// The scripted kick of the examples: a swipe up the middle that scores under the bar.
const char* const kKickScript = R"({
  "scene": "swipe",
  "frames": 400,
  "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 1, "call": "CameraManager.reset"},
    {"frame": 2, "pointer": "down", "at": [320, 200]},
    {"frame": 3, "pointer": "move", "at": [320, 280]},
    {"frame": 4, "pointer": "move", "at": [322, 360]},
    {"frame": 5, "pointer": "up"}
  ]
})";

// Two frames in, the scenario turns the screen to landscape: the window has to follow.
const char* const kTurnScript = R"({
  "scene": "swipe",
  "frames": 400,
  "script": [{"frame": 2, "screen": [960, 540]}]
})";

struct ShotCase {
    const char* name;
    glm::ivec2 size;    // of the picture
    const char* script; // none: the scene at this window size
    int frames;
};

// The same run headless: where the camera model puts the ball and the goal after those frames.
class SceneModel {
public:
    explicit SceneModel(const ShotCase& shot) {
        headless::Scenario scenario;
        if (shot.script) {
            scenario = std::get<headless::Scenario>(headless::parseScenario(shot.script, "script.json"));
        } else {
            scenario.scene = "swipe";
            scenario.screen = shot.size;
            scenario.frames = shot.frames;
        }
        session_ = std::make_unique<headless::ScenarioSession>(scenario);
        EXPECT_FALSE(session_->prepare().has_value());
        for (int i = 0; i < shot.frames && session_->step();)
            ++i;
    }

    engine::Camera& camera() { return *game::Shoot::share->mainCamera(); }
    glm::vec3 ball() { return game::Shoot::share->ballObject()->position(); }
    // Pixel in the picture (top left origin) and the projected size of `radius` there.
    glm::vec2 pixelOf(glm::vec3 world, int pictureHeight) {
        const glm::vec3 p = camera().worldToScreenPoint(world);
        return {p.x, static_cast<float>(pictureHeight) - p.y};
    }
    float pixelsAcross(glm::vec3 at, float radius, int pictureHeight) {
        const glm::vec3 side = camera().sceneObject().right() * radius;
        return glm::distance(pixelOf(at, pictureHeight), pixelOf(at + side, pictureHeight));
    }

private:
    std::unique_ptr<headless::ScenarioSession> session_;
};

class Screenshot : public ::testing::TestWithParam<ShotCase> {
protected:
    testsupport::TempDir folder;
};

TEST_P(Screenshot, ShowsTheBallAndTheGoalWhereTheCameraModelProjectsThem) {
    const ShotCase& shot = GetParam();
    const auto png = folder.path() / "shot.png";
    std::vector<std::string> arguments{"--screenshot", png.string(), "--frames", std::to_string(shot.frames)};
    if (shot.script) {
        const auto script = folder.path() / "script.json";
        std::ofstream(script) << shot.script;
        arguments.insert(arguments.end(), {"--script", script.string()});
    } else {
        // The game opens on the consent screen; these pictures are of the kicking scene.
        arguments.insert(arguments.end(), {"--scene", "swipe", "--size",
                                           std::to_string(shot.size.x) + "x" + std::to_string(shot.size.y)});
    }
    const ProgramRun run = ProgramRun::of(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture(png);
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), shot.size.x);
    ASSERT_EQ(picture.height(), shot.size.y);

    SceneModel model(shot);
    const int h = picture.height();

    // A rendered scene, not a blank or a flat colour: turf fills much of the lower half.
    std::vector<glm::vec3> lowerHalf;
    for (int y = h / 2; y < h; y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            lowerHalf.push_back(picture.at(x, y));
    EXPECT_GT(Picture::fraction(lowerHalf, Picture::isGrass), 0.5f);

    // The ball: leather white and black inside its outline, turf around it.
    const glm::vec3 ball = model.ball();
    const glm::vec2 centre = model.pixelOf(ball, h);
    const float radius = model.pixelsAcross(ball, 0.11f, h);
    ASSERT_GT(radius, 3.0f) << "ball too small on screen to judge";
    const auto inside = picture.disc(centre, 0.7f * radius);
    const auto around = picture.disc(centre, 3.0f * radius, 2.0f * radius);
    EXPECT_GT(Picture::fraction(inside, Picture::isNeutral), 0.6f) << "ball at " << centre.x << "," << centre.y;
    EXPECT_GT(Picture::fraction(inside, [](glm::vec3 c) { return Picture::luminance(c) > 150.0f; }), 0.25f);
    EXPECT_GT(Picture::fraction(around, Picture::isGrass), 0.5f);

    // The goal: both posts and the bar show their white paint where they are projected, far
    // brighter than the stand behind them even on their shaded side.
    const float postX = GoalGeometry::kHalfWidth + GoalGeometry::kPostRadius;
    for (const glm::vec3 paint : {glm::vec3(-postX, 1.2f, 0.0f), glm::vec3(postX, 1.2f, 0.0f),
                                  glm::vec3(0.0f, GoalGeometry::kBarHeight + GoalGeometry::kPostRadius, 0.0f)}) {
        const glm::vec2 at = model.pixelOf(paint, h);
        const auto pixels = picture.disc(at, 1.5f);
        EXPECT_GT(Picture::fraction(
                      pixels, [](glm::vec3 c) { return Picture::isNeutral(c) && Picture::luminance(c) > 110.0f; }),
                  0.5f)
            << "goal paint at " << at.x << "," << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(App, Screenshot,
                         ::testing::Values(ShotCase{"RestingPortrait", {540, 960}, nullptr, 5},
                                           ShotCase{"RestingLandscape", {960, 540}, nullptr, 5},
                                           ShotCase{"KickInFlight", {640, 960}, kKickScript, 40},
                                           ShotCase{"TurnedByTheScript", {960, 540}, kTurnScript, 12}),
                         [](const auto& shot) { return std::string(shot.param.name); });

} // namespace
