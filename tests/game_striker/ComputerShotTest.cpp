#include "StrikerFixture.hpp"

#include <cmath>

namespace {

using game::Direction;

class ComputerShot : public StrikerFixture {
protected:
    ComputerShot() { striker().willBeShootByUser = false; }

    // Where the ball crosses the goal line (x across, y up), if it gets there before the verdict.
    std::optional<glm::vec2> crossing(int limit = 400) {
        const std::size_t verdicts = count("GoalDetermine.EventFinishShoot");
        glm::vec3 previous = ballPosition();
        for (int i = 0; i < limit && count("GoalDetermine.EventFinishShoot") == verdicts; ++i) {
            frames(1);
            const glm::vec3 now = ballPosition();
            if (previous.z < 0.0f && now.z >= 0.0f) {
                const glm::vec3 at = previous + (now - previous) * (-previous.z / (now.z - previous.z));
                return glm::vec2(at.x, at.y);
            }
            previous = now;
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(ComputerShot, FromSeededSpotsEveryComputerShotEndsInExactlyOneVerdict) {
    const glm::vec2 spots[] = {{0.0f, -16.5f}, {-8.0f, -18.0f}, {10.0f, -25.0f}, {0.0f, -35.0f}, {-13.0f, -15.0f}};
    unsigned seed = 1;
    int goals = 0;
    int shots = 0;
    for (glm::vec2 spot : spots) {
        for (float curveLevel : {0.0f, 1.0f}) {
            world().random().seed(seed++);
            newTurn(spot.x, spot.y);
            const std::size_t before = count("GoalDetermine.EventFinishShoot");
            striker().shoot(Direction::Both, curveLevel, 0.5f);
            const auto verdict = untilVerdict(400);
            ASSERT_TRUE(verdict.has_value()) << spot.x << ", " << spot.y;
            frames(120); // long after: nothing more is decided
            EXPECT_EQ(count("GoalDetermine.EventFinishShoot"), before + 1) << spot.x << ", " << spot.y;
            goals += *verdict;
            ++shots;
        }
    }
    // Against the level-1 keeper most computer shots go in, but not all of them.
    EXPECT_GT(goals, shots / 2);
}

TEST_F(ComputerShot, TheBallArrivesWhereItsPathEndsFromEitherSide) {
    withoutKeeper();
    const glm::vec2 spots[] = {{7.0f, -18.0f}, {-7.0f, -18.0f}, {11.0f, -26.0f}, {-11.0f, -26.0f}};
    int clear = 0;
    for (glm::vec2 spot : spots) {
        for (Direction side : {Direction::Left, Direction::Right}) {
            for (unsigned seed : {1u, 2u, 3u}) {
                world().random().seed(seed);
                newTurn(spot.x, spot.y);
                striker().shoot(side, 0.8f, 0.3f);
                const glm::vec3 end = striker()._debugPath.front();
                const auto at = crossing();
                untilVerdict();
                // Paths that end on or over the woodwork meet it first.
                if (std::abs(end.x) > 3.45f || end.y > 2.2f) continue;
                ++clear;
                ASSERT_TRUE(at.has_value()) << spot.x << ", " << spot.y;
                EXPECT_LT(glm::length(*at - glm::vec2(end.x, end.y)), 0.3f)
                    << "end " << end.x << ", " << end.y << " spot " << spot.x << ", " << spot.y << " side "
                    << static_cast<int>(side) << " seed " << seed;
            }
        }
    }
    EXPECT_GE(clear, 12);
}

TEST_F(ComputerShot, SteeringNeverJerksTheBallSideways) {
    // Between collisions the sideways speed changes smoothly, also in the frame just before a
    // point that the ball passes a little to its side.
    withoutKeeper();
    const glm::vec2 spots[] = {{7.0f, -18.0f}, {-7.0f, -18.0f},  {11.0f, -26.0f}, {-11.0f, -26.0f},
                               {0.0f, -16.5f}, {-13.0f, -15.0f}, {5.0f, -30.0f}};
    for (glm::vec2 spot : spots) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            world().random().seed(seed);
            newTurn(spot.x, spot.y);
            striker().shoot(Direction::Both, 0.5f, 0.5f);
            frames(1); // the launch itself
            float worst = 0.0f;
            while (striker().isShootByAI() && striker().isShooting()) {
                const glm::vec3 before = aimVelocity();
                const std::size_t hits = count("Shoot.EventOnCollisionEnter");
                frames(1);
                if (count("Shoot.EventOnCollisionEnter") != hits) break; // a post or the bar
                worst = std::max(worst, std::abs(aimVelocity().x - before.x));
            }
            EXPECT_LT(worst, 1.0f) << "spot " << spot.x << ", " << spot.y << " seed " << seed;
            untilVerdict();
        }
    }
}
