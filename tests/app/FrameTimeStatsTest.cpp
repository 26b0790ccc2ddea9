/*
 * Checks the percentiles, frame rate and CPU time per frame worked out from recorded frame times,
 * with zeros before the first.
 */
#include "app/desktop/FrameTimeStats.hpp"

#include <gtest/gtest.h>

TEST(FrameTimeStats, NearestRankPercentilesAndRate) {
    app::FrameTimeStats stats;
    EXPECT_EQ(stats.percentile(50), 0.0);
    EXPECT_EQ(stats.cpuPerFrame(), 0.0);
    for (int ms = 10; ms >= 1; --ms)
        stats.add(ms / 1000.0, ms / 500.0); // added out of order; two threads busy throughout
    EXPECT_DOUBLE_EQ(stats.percentile(50), 0.005);
    EXPECT_DOUBLE_EQ(stats.percentile(90), 0.009);
    EXPECT_DOUBLE_EQ(stats.percentile(99), 0.010);
    EXPECT_DOUBLE_EQ(stats.percentile(0), 0.001);
    // The times sum to 55 ms and the CPU times to 110 ms, over ten frames.
    EXPECT_NEAR(stats.framesPerSecond(), 10 / 0.055, 1e-9);
    EXPECT_NEAR(stats.cpuPerFrame(), 0.011, 1e-12);
    EXPECT_NE(stats.summary().find("; CPU 11.00 ms a frame"), std::string::npos) << stats.summary();
}
