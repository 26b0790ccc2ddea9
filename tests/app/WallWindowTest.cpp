#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/wall/Wall.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// A wall of five for a free kick from the left, then the view and how the wall is drawn.
std::string script(const std::string& more) {
    return R"({"scene": "swipe", "frames": 400, "script": [
        {"frame": 1, "call": "TurnReset.newTurn", "args": [-6, -22]},
        {"frame": 1, "call": "DemoShoot.IsWallKick", "args": [true]})" +
           more + "]}";
}

constexpr int kFrames = 4;

class WallWindow : public ::testing::Test {
protected:
    // The program's picture of the scenario, and the mean colour around the middle wall
    // player's waist as the camera of that view sees it.
    glm::vec3 waistColour(const std::string& scenario, bool front) {
        const auto png = folder.path() / "shot.png";
        const auto file = folder.path() / "script.json";
        std::ofstream(file) << scenario;
        const ProgramRun run = ProgramRun::of(
            {"--script", file.string(), "--screenshot", png.string(), "--frames", std::to_string(kFrames)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const Picture picture(png);
        EXPECT_TRUE(picture.loaded());

        headless::ScenarioSession session(std::get<headless::Scenario>(headless::parseScenario(scenario, "s.json")));
        EXPECT_FALSE(session.prepare().has_value());
        for (int i = 0; i < kFrames; ++i)
            session.step();
        const game::Wall& wall = *game::Wall::share;
        EXPECT_EQ(wall._bodies.size(), 5u);
        // Below the back number and above the hands.
        const glm::vec3 waist = wall._bodies[2]->position() + glm::vec3(0.0f, 1.15f, 0.0f);
        const auto& views = *game::SwitchCamera::share;
        const engine::Camera& camera =
            *(front ? views._cameraFront : views._cameraBack)->getComponent<engine::Camera>();
        const glm::vec3 p = camera.worldToScreenPoint(waist);
        const auto pixels = picture.disc({p.x, static_cast<float>(picture.height()) - p.y}, 2.0f);
        glm::vec3 sum(0.0f);
        for (const glm::vec3& c : pixels)
            sum += c;
        return pixels.empty() ? sum : sum / static_cast<float>(pixels.size());
    }

    testsupport::TempDir folder;
};

} // namespace

TEST_F(WallWindow, TheWallIsOpaqueFromTheFrontAndSeeThroughFromBehind) {
    const glm::vec3 front = waistColour(script(""), true);
    EXPECT_GT(front.r, front.g + 60.0f) << "Spain's red shirt, solid";
    EXPECT_GT(front.r, front.b + 60.0f);

    const std::string back = R"(, {"frame": 2, "call": "SwitchCamera.IsFront", "args": [false]})";
    const glm::vec3 seeThrough = waistColour(script(back), false);
    // The same view with the players drawn solid, and with no wall at all.
    const glm::vec3 solid =
        waistColour(script(back + R"(, {"frame": 2, "call": "Wall.setWallAlpha", "args": [true]})"), false);
    const glm::vec3 behind =
        waistColour(script(back + R"(, {"frame": 2, "call": "Wall.IsWall", "args": [false]})"), false);
    // Behind him from the back view is now the dark crowd of the stand behind the kicker, no
    // longer the bright horizon, so how far the blend lies from each end depends on which side of
    // the shirt the light falls: the see-through player is told from a solid one and from none.
    ASSERT_GT(glm::distance(solid, behind), 40.0f) << "a solid player hides what is behind him";
    EXPECT_GT(glm::distance(seeThrough, solid), 20.0f) << "the see-through player is not drawn solid";
    EXPECT_GT(glm::distance(seeThrough, behind), 20.0f) << "the see-through player is drawn";
}
