#include "app/desktop/FrameLimiter.hpp"

#include <gtest/gtest.h>

// Frames that could start at these times (s) wait this long at 50 frames per second (20 ms).
TEST(FrameLimiter, EachFrameStartsAPeriodAfterTheLastAndALateOneDoesNotHurryTheNext) {
    struct Step {
        double now;
        double wait;
    };
    const Step steps[] = {
        {10.000, 0.0},   // the first frame starts at once
        {10.005, 0.015}, // early: waits for its turn at 10.020
        {10.021, 0.019}, // the next turn is 10.040
        {10.100, 0.0},   // late: starts at once ...
        {10.101, 0.019}, // ... and the one after it keeps a full period
        {10.140, 0.0},   // exactly on its turn
    };
    app::FrameLimiter limiter(50.0);
    for (const Step& step : steps)
        EXPECT_NEAR(limiter.waitBefore(step.now), step.wait, 1e-9) << "at " << step.now;
}

TEST(FrameLimiter, ARateOfZeroOrBelowSetsNoLimit) {
    for (double rate : {0.0, -5.0}) {
        app::FrameLimiter limiter(rate);
        EXPECT_EQ(limiter.waitBefore(1.0), 0.0);
        EXPECT_EQ(limiter.waitBefore(1.0), 0.0);
    }
}
