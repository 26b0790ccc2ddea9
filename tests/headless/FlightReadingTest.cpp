// The scripted keeper's reading of a ball's flight from the positions seen so far.
#include "headless/balance/FlightReading.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A ball seen for `frames` frames from (0, 0.2, -20) under a steady pull.
headless::FlightReading seen(glm::vec3 speed, glm::vec3 pull, int frames) {
    headless::FlightReading reading(kFrame);
    for (int i = 0; i <= frames; ++i) {
        const float t = static_cast<float>(i) * kFrame;
        reading.see(glm::vec3{0.0f, 0.2f, -20.0f} + speed * t + 0.5f * pull * t * t);
    }
    return reading;
}

} // namespace

// A flight under gravity and curl, seen for its first 0.3 s, is carried on to where it really
// crosses; the tangent line there (what the ball's heading alone says) would miss by metres.
TEST(FlightReading, CarriesTheFlightOnUnderThePullItShows) {
    const glm::vec3 speed{6.0f, 7.0f, 20.0f};
    const glm::vec3 pull{-8.0f, -9.81f, 0.0f};
    const auto at = seen(speed, pull, 18).crossing(0.0f);
    ASSERT_TRUE(at.has_value());
    const float t = 1.0f; // 20 m at 20 m/s
    EXPECT_NEAR(at->x, speed.x * t + 0.5f * pull.x * t * t, 1e-2f);
    EXPECT_NEAR(at->y, 0.2f + speed.y * t + 0.5f * pull.y * t * t, 1e-2f);
    EXPECT_EQ(at->z, 0.0f);
}

// What gives no crossing: too little seen, a ball standing or going away, one that a pull
// turns back before the line; a frame of no length.
TEST(FlightReading, NoCrossingForWhatWillNotGetThere) {
    EXPECT_FALSE(seen({0.0f, 0.0f, 20.0f}, {}, 1).crossing(0.0f)) << "two sightings";
    EXPECT_FALSE(seen({}, {}, 18).crossing(0.0f)) << "standing";
    EXPECT_FALSE(seen({0.0f, 0.0f, -10.0f}, {}, 18).crossing(0.0f)) << "going away";
    EXPECT_FALSE(seen({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, -10.0f}, 18).crossing(0.0f)) << "turned back";
    headless::FlightReading none(0.0f);
    for (int i = 0; i < 5; ++i)
        none.see({0.0f, 0.0f, static_cast<float>(i)});
    EXPECT_FALSE(none.crossing(10.0f)) << "frames of no length";
}
