#include "CampaignFixture.hpp"

#include "game/judging/AimGuide.hpp"

// The first five levels (stored "level" 0 to 4) teach the aim with the guide on; from the sixth it
// is off, unless the player's switch says otherwise either way.
TEST_F(CampaignFixture, TheAimGuideIsOnInTheFirstFiveLevelsUntilThePlayerSwitchesIt) {
    struct Case {
        std::int64_t level;
        int stored; // -1: nothing stored
        bool on;
    };
    // One store throughout: the cases that store the switch come last.
    const Case cases[] = {{0, -1, true}, {4, -1, true}, {5, -1, false}, {12, -1, false}, {0, 0, false}, {5, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stored " << c.stored);
        std::vector<std::pair<std::string, std::int64_t>> stored{{"level", c.level}};
        if (c.stored >= 0) stored.emplace_back(game::AimGuide::kStoreKey, c.stored);
        open(stored);
        EXPECT_EQ(world().findComponent<game::AimGuide>()->on(), c.on);
    }
}
