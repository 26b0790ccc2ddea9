#include "SwipeFixture.hpp"

#include "game/kick/KickModel.hpp"
#include "game/presentation/SlowMotion.hpp"

#include <optional>

namespace {

class SwipePlanning : public SwipeFixture {
protected:
    // Sixteen kicks in a row: the slowed ones would not reach the line in the frames given.
    SwipePlanning() { game::SlowMotion::share->_mode = "Never"; }

    // Kicks through `goalPoint` with the planned swipe; where the ball crossed the goal line.
    std::optional<glm::vec2> crossingOf(glm::vec2 spot, glm::vec2 goalPoint) {
        placeBall(spot.x, spot.y);
        kickAt(goalPoint);
        glm::vec3 before = ball().position();
        for (int i = 0; i < 120; ++i) {
            frames(1);
            const glm::vec3 now = ball().position();
            if (before.z < 0.0f && now.z >= 0.0f) {
                const float t = -before.z / (now.z - before.z);
                const glm::vec3 at = before + (now - before) * t;
                return glm::vec2{at.x, at.y};
            }
            before = now;
        }
        return std::nullopt;
    }
};

} // namespace

// The planned swipe is what the balance report and tests rely on to aim: it must send the ball
// where it was asked, from central and wide spots, and mirrored spots and points alike.
TEST_F(SwipePlanning, ThePlannedSwipeCrossesTheGoalLineWhereAskedAndMirrorsAcrossTheMiddle) {
    const glm::vec2 spots[] = {{0.0f, -16.0f}, {-6.0f, -15.5f}, {9.0f, -16.0f}, {-12.0f, -16.5f}};
    const glm::vec2 points[] = {{0.0f, 0.3f}, {-2.5f, 1.0f}, {3.0f, 2.1f}, {1.2f, 1.7f}};
    for (glm::vec2 spot : spots) {
        for (glm::vec2 point : points) {
            const auto crossing = crossingOf(spot, point);
            ASSERT_TRUE(crossing.has_value()) << spot.x << "," << spot.y << " -> " << point.x << "," << point.y;
            EXPECT_NEAR(crossing->x, point.x, 0.04f) << "from " << spot.x << "," << spot.y;
            EXPECT_NEAR(crossing->y, point.y, 0.04f) << "from " << spot.x << "," << spot.y;

            const auto mirrored = crossingOf({-spot.x, spot.y}, {-point.x, point.y});
            ASSERT_TRUE(mirrored.has_value());
            EXPECT_NEAR(mirrored->x, -crossing->x, 0.02f) << "from " << spot.x << "," << spot.y;
            EXPECT_NEAR(mirrored->y, crossing->y, 0.02f) << "from " << spot.x << "," << spot.y;
        }
    }
}

TEST(KickModel, TheForwardSpeedRunsBetweenItsDistancesInEitherOrderAndHoldsBeyond) {
    using game::KickModel::forwardSpeed;
    struct Case {
        float distance, atMin, atMax, expected;
    };
    // The game's own bounds come reversed: 30 m/s at 15 m and nearer, 18 m/s at 16.5 m and beyond.
    const Case cases[] = {{15.0f, 16.5f, 15.0f, 30.0f}, {14.0f, 16.5f, 15.0f, 30.0f}, {15.75f, 16.5f, 15.0f, 24.0f},
                          {16.5f, 16.5f, 15.0f, 18.0f}, {20.0f, 16.5f, 15.0f, 18.0f}, {12.0f, 10.0f, 20.0f, 20.4f}};
    for (const Case& c : cases)
        EXPECT_NEAR(forwardSpeed(c.distance, c.atMin, c.atMax, 18.0f, 30.0f), c.expected, 1e-4f) << c.distance;
}

TEST(KickModel, TheAimFrameFacesTheGoalCentreFromEverySpot) {
    using game::KickModel::aimYawDegrees;
    EXPECT_NEAR(aimYawDegrees(0.0f, -16.0f), 0.0f, 1e-4f);
    // Left of the goal (x < 0) the aim turns toward +x: a positive yaw.
    EXPECT_NEAR(aimYawDegrees(-10.0f, -10.0f), 45.0f, 1e-3f);
    EXPECT_NEAR(aimYawDegrees(10.0f, -10.0f), -45.0f, 1e-3f);
}
