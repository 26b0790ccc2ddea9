#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Json = nlohmann::json;

// The swipe scene with the ball put straight in front of the goal at frame 1, as the examples do.
Json ballInFront() {
    return Json::array(
        {{{"frame", 1}, {"call", "Shoot.reset"}, {"args", {0, -18}}}, {{"frame", 1}, {"call", "CameraManager.reset"}}});
}

std::unique_ptr<headless::ScenarioSession> sessionOf(const Json& script, int frames) {
    const Json text = {{"scene", "swipe"}, {"frames", frames}, {"script", script}};
    auto parsed = headless::parseScenario(text.dump(), "capture.json");
    EXPECT_TRUE(std::holds_alternative<headless::Scenario>(parsed))
        << std::get<headless::ScenarioError>(parsed).message;
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
    EXPECT_FALSE(session->prepare().has_value());
    return session;
}

// Where a drag starts: on the ball, or on a slider of the keeper panels.
glm::vec2 startOf(const std::string& where) {
    auto probe = sessionOf(ballInFront(), 3);
    probe->step();
    probe->step();
    if (where == "ball") {
        game::Shoot& shoot = *game::Shoot::share;
        return glm::vec2(shoot.mainCamera()->worldToScreenPoint(shoot.ballObject()->position()));
    }
    auto* slider = engine::findWidget<engine::Slider>(probe->world(), where);
    EXPECT_NE(slider, nullptr) << where;
    // Near the bar's left end, so that the drag moves the knob.
    const engine::ScreenRect rect = slider->screenRect();
    return {rect.min.x + 10.0f, rect.center().y};
}

} // namespace

// The drag goes up and to the right, 50 pixels up and 112 long: past the kick's 100-pixel
// minimum on this screen, while staying on it from the panels at its top.
TEST(UiCapture, AnUpwardDragKicksFromTheBallButNotWhenItStartsOnAKeeperSlider) {
    for (const std::string where : {"ball", "GKFlyDistanceSlider", "GKPredictFactorSlider"}) {
        const glm::vec2 s = startOf(where);
        Json script = ballInFront();
        script.push_back({{"frame", 2}, {"pointer", "down"}, {"at", {s.x, s.y}}});
        script.push_back({{"frame", 3}, {"pointer", "move"}, {"at", {s.x + 40.0f, s.y + 20.0f}}});
        script.push_back({{"frame", 4}, {"pointer", "move"}, {"at", {s.x + 100.0f, s.y + 50.0f}}});
        script.push_back({{"frame", 6}, {"pointer", "up"}});
        auto session = sessionOf(script, 10);
        const std::size_t textsBefore = [&] {
            session->step();
            session->step();
            return session->trace().linesOf("text").size();
        }();
        session->run();

        const bool fromBall = where == "ball";
        EXPECT_EQ(session->trace().linesOf("Shoot.EventShoot").size(), fromBall ? 1u : 0u) << where;
        EXPECT_EQ(game::Shoot::share->isShoot(), fromBall) << where;
        // The slider took the press instead: its label follows the knob.
        if (!fromBall) {
            EXPECT_GT(session->trace().linesOf("text").size(), textsBefore) << where;
        }
    }
}

TEST(UiCapture, AWidgetEntryActsInsideItsOwnFrame) {
    Json script = ballInFront();
    script.push_back({{"frame", 3}, {"call", "Shoot.reset"}, {"args", {0, -17}}});
    script.push_back({{"frame", 3}, {"slider", "GKFlyDistanceSlider"}, {"value", 0.5}});
    auto session = sessionOf(script, 5);
    session->run();
    const auto texts = session->trace().linesOf("text");
    ASSERT_FALSE(texts.empty());
    const auto slid = texts.back();
    EXPECT_EQ(slid["object"], "GKFlyDistanceLabel");
    EXPECT_EQ(slid["value"], "2");
    EXPECT_EQ(slid["frame"], 3);
    // A call runs as the script applies it, before the frame; the slider's handler runs in the
    // frame, on its clock.
    const auto called = session->trace().linesOf("Shoot.EventChangeBallZ").back();
    EXPECT_EQ(called["frame"], 3);
    EXPECT_GT(slid["time"].get<double>(), called["time"].get<double>());
}
