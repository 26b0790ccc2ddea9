#include "headless/balance/CampaignBalance.hpp"

#include <gtest/gtest.h>

using headless::CampaignBalance;

// A wall level on which the 32nd seeded play sends a ball off the wall 10 m up: it then rolls on
// toward the goal for longer than seven seconds before its verdict. Every kick must still be
// counted once by the kick volume, and every play's kicks must add up to how it ended.
TEST(CampaignBalance, EveryKickOfEveryPlayIsCountedOnceEvenWhenItsVerdictIsLongInComing) {
    const scenes::Level level{.goals = 3,
                              .kicks = 12,
                              .nearest = 14.8f,
                              .farthest = 17.9f,
                              .left = -4.8f,
                              .right = 4.8f,
                              .wall = true,
                              .keeper = 3};
    CampaignBalance::Settings settings = CampaignBalance::standardSettings();
    settings.attempts = 32;
    const auto rows = CampaignBalance::run(settings, {level});
    ASSERT_EQ(rows.size(), 1u);
    const CampaignBalance::Row& row = rows[0];
    EXPECT_EQ(row.attempts, 32);
    EXPECT_EQ(row.miscounted, 0);
    EXPECT_EQ(row.stalled, 0);
    // A lost play took every kick the level allows; a won one at least as many as its goals,
    // and scored them.
    const int lost = row.attempts - row.wins;
    EXPECT_GT(row.wins, 0);
    EXPECT_GT(lost, 0);
    EXPECT_GE(row.shots, lost * level.kicks + row.wins * level.goals);
    EXPECT_LE(row.shots, lost * level.kicks + row.wins * (level.kicks - 1));
    EXPECT_GE(row.scored, row.wins * level.goals);
    EXPECT_LE(row.scored, row.wins * level.goals + lost * (level.goals - 1));
}
