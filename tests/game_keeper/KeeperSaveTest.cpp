#include "KeeperFixture.hpp"

#include "headless/balance/KeeperBalance.hpp"

namespace {

class Saves : public KeeperFixture {};

} // namespace

TEST_F(Saves, AnExpertKeepsOutASlowShotAtTheMiddleOfTheGoal) {
    levels().setLevel(12);
    newTurn(0.0f, -17.0f);
    ASSERT_FLOAT_EQ(shoot()._zVelocity, 18.0f) << "the slowest kick";
    const auto goal = shootAt({0.9f, 1.0f});
    ASSERT_TRUE(goal.has_value());
    EXPECT_FALSE(*goal);
    EXPECT_GE(count("GoalKeeper.EventBallHitGK"), 1u);
    EXPECT_LT(shoot().ballObject()->position().z, 0.0f) << "kept out in front of the line";
}

TEST_F(Saves, ABeginnerIsBeatenInTheTopCorner) {
    levels().setLevel(0);
    newTurn(0.0f, -16.0f);
    const auto goal = shootAt({3.1f, 2.2f});
    ASSERT_TRUE(goal.has_value());
    EXPECT_TRUE(*goal);
    EXPECT_EQ(lines("GoalDetermine.EventFinishShoot").back()["area"], "CornerRight");
}

TEST(Balance, AnExpertKeepsOutMoreThanABeginnerAndTheTopCornersAreTheHardest) {
    scenes::KeeperBalance::Grid grid;
    grid.spots = {{0.0f, -15.5f}, {-6.0f, -15.5f}};
    grid.across = {-3.1f, -1.0f, 1.0f, 3.1f};
    grid.heights = {0.8f, 2.2f};
    const auto rows = scenes::KeeperBalance::run(grid, {0, 12});
    ASSERT_EQ(rows.size(), 2u);
    const auto& beginner = rows[0];
    const auto& expert = rows[1];
    EXPECT_EQ(expert.all.shots(), 16);
    EXPECT_GT(beginner.all.goals, beginner.all.shots() / 2) << "a beginner concedes most shots";
    EXPECT_GT(expert.all.saves, beginner.all.saves + 3);
    const auto& centre = expert.zones[scenes::KeeperBalance::Centre];
    const auto& corner = expert.zones[scenes::KeeperBalance::Corner];
    ASSERT_EQ(centre.shots(), 4);
    ASSERT_EQ(corner.shots(), 4);
    EXPECT_GE(centre.saves, 3);
    EXPECT_LT(corner.saves * centre.shots(), centre.saves * corner.shots()) << "the corners are the harder";
}
