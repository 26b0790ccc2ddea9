/*
 * Checks the straight-line prediction of where the ball meets the goal plane, and the scene object
 * that shows it. The first test calls the prediction directly with chosen positions and
 * velocities; the second kicks a ball and watches the object move during the flight and stay put
 * outside it.
 */
#include "SwipeFixture.hpp"

#include "game/judging/BallTarget.hpp"

TEST_F(SwipeFixture, TheTargetIsWhereTheStraightLineMeetsTheGoalPlaneClampedToTheGoal) {
    const game::BallTarget& target = *game::BallTarget::share;
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 expected;
    };
    // Time to the plane is -z / vz. For "straight on" that is 10 / 20 = 0.5 s, giving x = 1 + 0.5
    // and y = 1 + 0.25. "Far wide" reaches x = 20 and is clamped to 5, "high" reaches y = 11 and
    // is clamped to 3. "Moving away" gives -1 s, so x = -1.
    const Case cases[] = {
        {"nearly at rest", {1, 1, -5}, {0.01f, 0.0f, 0.02f}, {0, 0, 0}},
        {"straight on", {1, 1, -10}, {1, 0.5f, 20}, {1.5f, 1.25f, 0}},
        {"far wide", {0, 1, -10}, {20, 0, 10}, {5, 1, 0}},
        {"high", {0, 1, -10}, {0, 10, 10}, {0, 3, 0}},
        {"into the ground", {0, 1, -10}, {0, -10, 10}, {0, 0, 0}},
        {"moving away: the line behind", {0, 1, -10}, {1, 0, -10}, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 p = target.predict(c.position, c.velocity);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
    }
    // Parallel to the plane: the ball's own x and y on the plane's z.
    const glm::vec3 ballAt = shoot().ballObject()->position();
    // With vz = 0 there is no time to solve for, and the position passed in does not supply the
    // answer.
    const glm::vec3 parallel = target.predict({0, 1, -10}, {5, 0, 0});
    EXPECT_FLOAT_EQ(parallel.x, ballAt.x);
    EXPECT_FLOAT_EQ(parallel.y, ballAt.y);
    EXPECT_FLOAT_EQ(parallel.z, 0.0f);
}

TEST_F(SwipeFixture, TheMarkerFollowsTheFlightFromLaunchToVerdictOnly) {
    placeBall(0.0f, -12.0f);
    engine::SceneObject& marker = *world().find("BallTarget");
    const glm::vec3 idle = marker.position();
    frames(5);
    EXPECT_EQ(marker.position(), idle) << "no kick, no tracking";
    kickAt({2.0f, 1.0f});
    frames(2);
    EXPECT_NEAR(marker.position().x, 2.0f, 0.3f);
    EXPECT_NEAR(marker.position().z, 0.0f, 1e-3f);
    untilVerdict();
    // The last prediction stays after the verdict; the object does not return to its idle place.
    const glm::vec3 atVerdict = marker.position();
    frames(30);
    EXPECT_EQ(marker.position(), atVerdict);
}
