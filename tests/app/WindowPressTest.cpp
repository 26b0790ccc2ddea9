#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/kick/Shoot.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The ball in front of the goal, the game running until the first kick, and then a picture.
const char* const kUntilTheKick = R"({
  "scene": "swipe",
  "frames": 1000000,
  "until": "Shoot.EventShoot",
  "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 1, "call": "CameraManager.reset"}
  ]
})";

constexpr float kHeight = 960.0f;

// Where the same run puts things, headless: model pixels, origin bottom left.
struct Layout {
    glm::vec2 ball;
    engine::ScreenRect flySlider;
    float knobAt(float fraction) const {
        return flySlider.min.x + 0.5f * flySlider.size.y + fraction * (flySlider.size.x - flySlider.size.y);
    }
};

Layout layoutOfTheRun() {
    auto session = std::make_unique<headless::ScenarioSession>(
        std::get<headless::Scenario>(headless::parseScenario(kUntilTheKick, "k")));
    EXPECT_FALSE(session->prepare().has_value());
    for (int i = 0; i < 3; ++i)
        session->step();
    game::Shoot& shoot = *game::Shoot::share;
    auto* slider = engine::findWidget<engine::Slider>(session->world(), "GKFlyDistanceSlider");
    EXPECT_NE(slider, nullptr);
    return {glm::vec2(shoot.mainCamera()->worldToScreenPoint(shoot.ballObject()->position())),
            slider ? slider->screenRect() : engine::ScreenRect{}};
}

// A real press and drag in the window through the X server: down at `from`, two moves up and
// to the right, up; each step 0.3 s apart, so that each lands in frames of its own.
std::string drag(glm::vec2 from) {
    std::ostringstream out;
    const auto point = [&](glm::vec2 p) { out << static_cast<int>(p.x) << ' ' << static_cast<int>(kHeight - p.y); };
    out << SETPIECE_XDOTOOL << " mousemove --window $w ";
    point(from);
    out << " mousedown 1\nsleep 0.3\n" << SETPIECE_XDOTOOL << " mousemove --window $w ";
    point(from + glm::vec2(40.0f, 20.0f));
    out << "\nsleep 0.3\n" << SETPIECE_XDOTOOL << " mousemove --window $w ";
    point(from + glm::vec2(100.0f, 50.0f));
    out << "\nsleep 0.3\n" << SETPIECE_XDOTOOL << " mouseup 1\nsleep 0.3\n";
    return out.str();
}

} // namespace

// The drag that kicks from the ball is, from the keeper's fly-distance slider, the slider's:
// the game plays on after it, and the same drag from the ball then kicks (which ends the run
// and saves the picture). The picture shows the knob where the first drag left it.
TEST(WindowPress, ADragStartingOnTheKeeperSliderMovesTheSliderAndDoesNotKick) {
    const Layout layout = layoutOfTheRun();
    testsupport::TempDir folder;
    const auto script = folder.path() / "until-kick.json";
    const auto png = folder.path() / "kick.png";
    std::ofstream(script) << kUntilTheKick;

    const glm::vec2 onSlider{layout.flySlider.min.x + 10.0f, layout.flySlider.center().y};
    std::ostringstream driver;
    driver << "w=$(timeout 60 " << SETPIECE_XDOTOOL << " search --sync --onlyvisible --name '^Setpiece$' | head -n 1)\n"
           << "[ -n \"$w\" ] || { echo 'driver: no window'; exit 1; }\n"
           << "sleep 1.5\n"
           << drag(onSlider) << "sleep 0.5\n"
           << "kill -0 $program && echo 'driver: still playing after the slider drag'\n"
           << drag(layout.ball);
    const ProgramRun run = ProgramRun::alongside(
        {"--script", script.string(), "--screenshot", png.string(), "--frames", "1000000"}, driver.str(), 30);

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("driver: still playing after the slider drag")) << "the slider drag kicked";
    ASSERT_THAT(run.output, HasSubstr("setpiece: saved")) << "the drag from the ball did not kick";
    EXPECT_THAT(run.output, Not(HasSubstr("driver: no window")));

    // The knob stood at the level's fly distance 0.9 of 4 and now stands under the drag's end.
    const Picture picture(png);
    ASSERT_TRUE(picture.loaded());
    const int y = static_cast<int>(kHeight - layout.flySlider.center().y);
    const auto isKnob = [](glm::vec3 c) { return Picture::isNeutral(c) && Picture::luminance(c) > 200.0f; };
    const auto isFill = [](glm::vec3 c) { return c.g > c.r + 60.0f && c.g > c.b + 40.0f; };
    const float before = layout.knobAt(0.9f / 4.0f);
    const float after = std::min(onSlider.x + 100.0f, layout.knobAt(1.0f));
    EXPECT_TRUE(isFill(picture.at(static_cast<int>(before), y + 1))) << "the fill runs past the old knob";
    EXPECT_TRUE(isKnob(picture.at(static_cast<int>(after), y))) << "the knob at x " << after;
}
