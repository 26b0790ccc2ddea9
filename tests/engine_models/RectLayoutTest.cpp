/*
 * Checks how a layout given in canvas units becomes a pixel rectangle, with y growing upward from
 * the bottom of the screen. The canvas is 640 x 960 in portrait and turned to 960 x 640 in
 * landscape. The smaller of the two screen-to-canvas ratios scales sizes and offsets, while
 * anchors are fractions of the real screen. The second test follows the same path through a label
 * and its world's screen.
 */
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextLabel.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

using engine::RectLayout;
using engine::ScreenRect;

TEST(RectLayout, PlacesWidgetsOnScreensOfEitherOrientation) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        RectLayout layout;
        ScreenRect expected;
    };
    // Default values; on the reference canvas the corner is (640 - 160) / 2 = 240 and (960 - 40) /
    // 2 = 460.
    RectLayout centred; // 160 x 40 at the middle
    RectLayout corner{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 20.0f}, {100.0f, 50.0f}, std::nullopt};
    // The anchors span the full width, so the width of 0 is added to the screen's width; only the
    // height of 80 is scaled.
    RectLayout topBar{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 80.0f}, std::nullopt};
    RectLayout rightEdge{{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {60.0f, 60.0f}, std::nullopt};
    // Bottom centre upright, the bottom left corner lying down.
    RectLayout cornered{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, {100.0f, 50.0f}, std::nullopt};
    // In landscape the pin replaces the anchors, pivot and offset; the size of 100 x 50 stays.
    cornered.landscape = RectLayout::Pin{{0.0f, 0.0f}, {20.0f, 20.0f}};
    // For 1000 x 900 the ratios are 1000 / 960 = 1.0417 and 900 / 640 = 1.406; the smaller gives
    // 20 * 1.0417 = 20.8333. The square screen uses the portrait canvas, 900 / 960 = 0.9375.
    const std::vector<Case> cases{
        {"reference canvas", {640, 960}, centred, {{240, 460}, {160, 40}}},
        {"portrait at twice the size", {1280, 1920}, centred, {{480, 920}, {320, 80}}},
        // Landscape turns the canvas to 960 x 640: 1080 / 640 here, not 1080 / 960.
        {"landscape fits the turned canvas", {1920, 1080}, corner, {{33.75f, 33.75f}, {168.75f, 84.375f}}},
        {"a low, wide window", {700, 394}, corner, {{12.3125f, 12.3125f}, {61.5625f, 30.78125f}}},
        {"a wide window that the turned canvas' length limits",
         {1000, 900},
         corner,
         {{20.8333f, 20.8333f}, {104.1667f, 52.0833f}}},
        {"stretched bar in portrait", {1280, 1920}, topBar, {{0, 1760}, {1280, 160}}},
        {"stretched bar in landscape", {1920, 1080}, topBar, {{0, 945}, {1920, 135}}},
        {"right edge in landscape",
         {1920, 1080},
         rightEdge,
         {{1920 - 16.875f - 101.25f, 540 - 50.625f}, {101.25f, 101.25f}}},
        {"a landscape pin left alone in portrait", {640, 960}, cornered, {{270, 20}, {100, 50}}},
        {"a landscape pin in landscape", {1920, 1080}, cornered, {{33.75f, 33.75f}, {168.75f, 84.375f}}},
        {"a square screen is no landscape", {900, 900}, cornered, {{450 - 46.875f, 18.75f}, {93.75f, 46.875f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect rect = c.layout.placeOn(c.screen);
        // The tolerance covers the expected values written with four decimals.
        EXPECT_NEAR(rect.min.x, c.expected.min.x, 1e-3f);
        EXPECT_NEAR(rect.min.y, c.expected.min.y, 1e-3f);
        EXPECT_NEAR(rect.size.x, c.expected.size.x, 1e-3f);
        EXPECT_NEAR(rect.size.y, c.expected.size.y, 1e-3f);
    }
}

TEST(RectLayout, AWidgetIsPlacedOnItsWorldsScreenAndHitTestsThePointer) {
    engine::World world;
    auto& label = world.createObject("Score").addComponent<engine::TextLabel>("0 - 0");
    label.layout = {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {200.0f, 50.0f}, std::nullopt};
    const ScreenRect rect = label.screenRect();
    // At scale 1 on a 640 x 960 screen: 320 - 100 = 220 across and 960 - 20 - 50 = 890 up.
    EXPECT_EQ(rect.min, glm::vec2(220.0f, 890.0f));
    EXPECT_TRUE(rect.contains({320.0f, 915.0f}));
    EXPECT_TRUE(rect.contains(rect.max()));
    // The top edge is at 940 and still counts as inside; 941 is above it.
    EXPECT_FALSE(rect.contains({320.0f, 941.0f}));

    // The canvas turned: the widget keeps its size on the landscape screen of the same pixels.
    world.screen().setSize(960, 640);
    EXPECT_EQ(label.screenRect().size, glm::vec2(200.0f, 50.0f));
    // Half the turned canvas in both directions, so the size halves. The rectangle is worked out
    // from the current screen size.
    world.screen().setSize(480, 320);
    EXPECT_EQ(label.screenRect().size, glm::vec2(100.0f, 25.0f));
}
