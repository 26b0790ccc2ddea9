/*
 * Checks two measuring tools of the headless balance run: a watch that notices the ball passing
 * through a body, and a run that plays shots for a grid of settings and tallies them in rows. The
 * first test sets the ball down by hand on either side of the standing wall and reads what the
 * watch counted. The second plays a small grid and holds its totals against each other. BodyWatch
 * prepares the scene in order: keeper off, free-kick switch on, then the new turn that puts up the
 * wall.
 */
#include "StrikerFixture.hpp"

#include "game/flow/DemoShoot.hpp"
#include "game/wall/Wall.hpp"
#include "headless/balance/BodyPassWatch.hpp"
#include "headless/balance/StrikerBalance.hpp"

namespace {

using headless::BodyPassWatch;
using headless::StrikerBalance;

class BodyWatch : public StrikerFixture {
protected:
    BodyWatch() {
        withoutKeeper();
        game::DemoShoot::share->_isWallKick = true; // the free-kick switch, which new turns follow
        newTurn(0.0f, -20.0f);                      // the wall stands 11 m goal-side of the ball
        watch = &world().createObject("BodyPassWatch").addComponent<BodyPassWatch>();
        watch->_ball = striker().ballObject();
        frames(1);
    }
    // The ball carried from `from` to `to` between two physics steps.
    void carry(glm::vec3 from, glm::vec3 to) {
        ball().setVelocity(glm::vec3(0.0f));
        ball().setPosition(from);
        // Restarted with the ball already at `from`, so the jump from wherever the last carry left
        // it is not taken for a pass. The entry count survives the restart.
        watch->restart();
        frames(1);
        ball().setPosition(to);
        frames(1);
    }
    glm::vec3 player(int i) { return game::Wall::share->playerPositions().at(static_cast<std::size_t>(i)); }

    BodyPassWatch* watch = nullptr;
};

} // namespace

TEST_F(BodyWatch, ABallCarriedThroughAWallPlayerIsCaughtOneBesideOrOverItIsNot) {
    const glm::vec3 chest = player(2) + glm::vec3(0.0f, 1.2f, 0.0f);
    // The path runs 1.2 m along z, from 0.6 m before the chest to 0.6 m behind it, so the body is
    // met between two steps.
    carry(chest - glm::vec3(0.0f, 0.0f, 0.6f), chest + glm::vec3(0.0f, 0.0f, 0.6f));
    EXPECT_EQ(watch->entries(BodyPassWatch::WallPlayer), 1);
    EXPECT_LT(watch->closest(BodyPassWatch::WallPlayer), 0.0f);
    ASSERT_FALSE(watch->faults().empty());
    EXPECT_NE(watch->faults()[0].find("WallPlayer"), std::string::npos) << watch->faults()[0];

    const glm::vec3 overHead = player(2) + glm::vec3(0.0f, 2.2f, 0.0f);
    carry(overHead - glm::vec3(0.0f, 0.0f, 0.6f), overHead + glm::vec3(0.0f, 0.0f, 0.6f));
    // For a central ball the row steps towards +x from player 0, so 1 m to its -x side is beyond
    // the end of the wall.
    const glm::vec3 beside = player(0) + glm::vec3(-1.0f, 1.0f, 0.0f);
    carry(beside - glm::vec3(0.0f, 0.0f, 0.6f), beside + glm::vec3(0.0f, 0.0f, 0.6f));
    // Still the one entry from the first carry: neither later carry added to it.
    EXPECT_EQ(watch->entries(BodyPassWatch::WallPlayer), 1);
    EXPECT_EQ(watch->entries(BodyPassWatch::Keeper), 0);
}

TEST(StrikerBalanceRun, EveryShotIsCountedOnceAndTheWallBlocksOnlyWhenItIsUp) {
    StrikerBalance::Settings settings = StrikerBalance::standardSettings();
    settings.curveLevels = {0.5f};
    settings.difficulties = {0.0f};
    // One curve level, one difficulty and two wall states give 1 x 1 x 2 = 2 rows.
    settings.walls = {true, false};
    const StrikerBalance::Report report = StrikerBalance::run(settings, {4});
    ASSERT_EQ(report.rows.size(), 2u);
    EXPECT_FALSE(report.rows[0].wall) << "the wall down first";
    const int shots = settings.shotsPerSetting();
    for (const StrikerBalance::Row& row : report.rows) {
        EXPECT_EQ(row.level, 4);
        EXPECT_EQ(row.all.shots(), shots);
        int inZones = 0;
        for (const auto& zone : row.zones)
            inZones += zone.shots();
        EXPECT_EQ(inZones, shots);
    }
    EXPECT_EQ(report.rows[0].all.blocks, 0);
    EXPECT_GT(report.rows[1].all.blocks, 0);
    EXPECT_GT(report.rows[1].all.goals, 0);
    EXPECT_EQ(report.bodies.shots, 2 * shots);
    EXPECT_EQ(report.bodies.throughWall, 0);
    // The kicks over the wall were watched against it.
    EXPECT_LT(report.bodies.closestWall, 1.0f);
}
