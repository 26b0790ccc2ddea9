/*
 * Moves an object along z for three frames and checks the vertex strip built from its trail for a
 * given eye position. Each recorded point gives a left and a right vertex, oldest point first, so
 * the newest pair sits at 4 and 5.
 */
#include "app/desktop/TrailPass.hpp"

#include "engine/core/World.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

TEST(TrailRibbon, FacesTheEyeAndNarrowsAndFadesFromTheNewestPointToTheOldest) {
    engine::World world;
    auto& ball = world.createObject("ball");
    auto& trail = ball.addComponent<engine::TrailRenderer>();
    trail.startWidth = 0.2f;
    trail.endWidth = 0.0f;
    trail.color = {1.0f, 1.0f, 1.0f, 0.5f};
    EXPECT_TRUE(app::TrailPass::ribbon(trail, {}).empty());
    for (float z : {0.0f, 1.0f, 2.0f}) {
        ball.setPosition({0.0f, 1.0f, z});
        world.frame(1.0f / 60.0f);
    }
    ASSERT_EQ(trail.pointCount(), 3u);

    // Seen from straight above, a trail along z spreads along x.
    const auto strip = app::TrailPass::ribbon(trail, {0.0f, 50.0f, 1.0f});
    // Stops on a wrong size, since the fixed indices below could run past the end.
    ASSERT_EQ(strip.size(), 6u);
    const auto& newestLeft = strip[4];
    const auto& newestRight = strip[5];
    EXPECT_NEAR(glm::distance(newestLeft.position, newestRight.position), 0.2f, 1e-5f);
    EXPECT_NEAR(std::abs(newestRight.position.x - newestLeft.position.x), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(newestLeft.color.a, 0.5f);
    EXPECT_EQ(newestLeft.across, -1.0f);
    EXPECT_EQ(newestRight.across, 1.0f);
    // The middle point is halfway along: width 0.2 to 0 gives 0.1, alpha 0.5 to 0 gives 0.25.
    EXPECT_NEAR(glm::distance(strip[2].position, strip[3].position), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(strip[2].color.a, 0.25f);
    EXPECT_NEAR(glm::distance(strip[0].position, strip[1].position), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(strip[0].color.a, 0.0f);
}
