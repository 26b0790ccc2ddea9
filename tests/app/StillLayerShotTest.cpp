#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// A kick up the middle: the view stands still while the player aims, follows the ball in flight,
// and settles again after the verdict.
const char* const kKick = R"({
  "scene": "swipe",
  "frames": 400,
  "script": [
    {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 2, "pointer": "down", "at": [320, 200]},
    {"frame": 3, "pointer": "move", "at": [320, 280]},
    {"frame": 4, "pointer": "move", "at": [322, 360]},
    {"frame": 5, "pointer": "up"}
  ]
})";

// The frame drawn with the still surfaces copied from their layer is the frame drawn whole: at
// rest, with the ball in flight, and once everything has settled after the verdict.
class StillLayerShot : public ::testing::TestWithParam<int> {
protected:
    Picture shot(const char* layer) {
        const auto script = folder / "kick.json";
        std::ofstream(script) << kKick;
        const auto png = folder / (std::string(layer) + ".png");
        const ProgramRun run = ProgramRun::of({"--script", script.string(), "--screenshot", png.string(), "--frames",
                                               std::to_string(GetParam()), "--still-layer", layer});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return Picture(png);
    }
    testsupport::TempDir folder;
};

TEST_P(StillLayerShot, IsTheFrameDrawnWhole) {
    const Picture copied = shot("on");
    const Picture whole = shot("off");
    ASSERT_TRUE(copied.loaded() && whole.loaded());
    ASSERT_EQ(copied.width(), whole.width());
    ASSERT_EQ(copied.height(), whole.height());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            differing += copied.at(x, y) != whole.at(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Frame 2: still aiming (the layer built a frame earlier); 12 and 40: the ball in flight, the
// camera after it; 300: after the verdict and the new turn.
INSTANTIATE_TEST_SUITE_P(KickFrames, StillLayerShot, ::testing::Values(2, 12, 40, 300));

} // namespace
