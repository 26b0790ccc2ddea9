#include "app/desktop/FrameTimeStats.hpp"

#include <gtest/gtest.h>

TEST(FrameTimeStats, NearestRankPercentilesAndRate) {
    app::FrameTimeStats stats;
    EXPECT_EQ(stats.percentile(50), 0.0);
    for (int ms = 10; ms >= 1; --ms)
        stats.add(ms / 1000.0); // added out of order
    EXPECT_DOUBLE_EQ(stats.percentile(50), 0.005);
    EXPECT_DOUBLE_EQ(stats.percentile(90), 0.009);
    EXPECT_DOUBLE_EQ(stats.percentile(99), 0.010);
    EXPECT_DOUBLE_EQ(stats.percentile(0), 0.001);
    EXPECT_NEAR(stats.framesPerSecond(), 10 / 0.055, 1e-9);
}
