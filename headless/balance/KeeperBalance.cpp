/*
 * Plays a grid of scripted swipes against one keeper level after another and tallies how the shots
 * end. The run hands each level to the job pool, where a fresh world is seeded, the scene opened
 * and the grid walked by spot, then height, then across. Each shot resets the turn, plans its
 * swipe from the live scene, and steps frames until the game's verdict event arrives or the frame
 * limit is reached. The outcome is then counted in the row's total, in the zone aimed at and, off
 * the middle, in a half.
 */
#include "headless/balance/KeeperBalance.hpp"

#include "headless/balance/BalanceScene.hpp"
#include "headless/jobs/JobPool.hpp"

#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/shared/TurnReset.hpp"
#include "scenes/content/KeeperData.hpp"
#include "scenes/parts/GoalGeometry.hpp"

#include <cmath>
#include <optional>

namespace headless {

namespace {

// Long enough for any verdict: a kept ball is given up a second after it stops coming on.
constexpr int kFramesPerShot = 360;

enum class Outcome { Goal, Save, Miss };

// What one shot did, from the game's own callbacks.
class ShotWatch {
public:
    ShotWatch() {
        // The callbacks hold this object's address, so the destructor must unsubscribe them and
        // copying is deleted: a copy would drop the same tokens twice.
        verdict_ = game::moments::GoalDetermine::EventFinishShoot.subscribe(
            [this](bool isGoal, game::Area) { goal_ = isGoal; });
        touch_ = game::moments::GoalKeeper::EventBallHitGK.subscribe([this] { touched_ = true; });
    }
    ~ShotWatch() {
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict_);
        game::moments::GoalKeeper::EventBallHitGK.unsubscribe(touch_);
    }
    ShotWatch(const ShotWatch&) = delete;
    ShotWatch& operator=(const ShotWatch&) = delete;

    bool decided() const { return goal_.has_value(); }
    // A goal outranks a touch, so a ball that goes in off the keeper is a Goal. With no verdict by
    // the frame limit, the shot counts as Save if touched, else Miss.
    Outcome outcome() const { return goal_.value_or(false) ? Outcome::Goal : touched_ ? Outcome::Save : Outcome::Miss; }

private:
    game::GoalEvent::Token verdict_;
    engine::Event<>::Token touch_;
    std::optional<bool> goal_;
    bool touched_ = false;
};

Outcome play(engine::World& world, glm::vec2 spot, glm::vec2 aimPoint) {
    world.service<game::TurnReset>().run(spot);
    // The swipe is planned only after the reset has had a frame, since it is worked out from the
    // scene as it stands.
    world.frame(kBalanceFrame);
    const game::SwipePlan swipe = game::SwipePlan::toward(*game::Shoot::share, aimPoint);
    // Subscribed after the reset, so nothing raised there counts for this shot, and before the
    // swipe, so contacts during its frames do.
    ShotWatch watch;
    playSwipe(world, swipe);
    for (int i = 0; i < kFramesPerShot && !watch.decided(); ++i)
        world.frame(kBalanceFrame);
    return watch.outcome();
}

void count(KeeperBalance::Tally& tally, Outcome outcome) {
    switch (outcome) {
    case Outcome::Goal:
        ++tally.goals;
        break;
    case Outcome::Save:
        ++tally.saves;
        break;
    case Outcome::Miss:
        ++tally.misses;
        break;
    }
}

KeeperBalance::Row playLevel(const KeeperBalance::Grid& grid, int level) {
    engine::World world;
    // Seeded once for the level, not per shot: the random stream runs on from shot to shot, so
    // reordering the grid can change later results.
    world.random().seed(grid.seed);
    openBalanceScene(world, level);

    KeeperBalance::Row row;
    row.level = level;
    for (glm::vec2 spot : grid.spots) {
        for (float y : grid.heights) {
            for (float x : grid.across) {
                const Outcome outcome = play(world, spot, {x, y});
                count(row.all, outcome);
                count(row.zones[KeeperBalance::zoneOf({x, y})], outcome);
                // Shots aimed at x = 0 are in the total and a zone but in no half, so the halves
                // can add up to less than the total.
                if (const auto half = KeeperBalance::halfOf({x, y})) count(row.halves[*half], outcome);
            }
        }
    }
    return row;
}

} // namespace

// Four spots, five heights and seven x values make 140 shots a level; 20 of them aim at the
// middle, which leaves 60 for each half.
KeeperBalance::Grid KeeperBalance::standardGrid() {
    Grid grid;
    grid.spots = {{0.0f, -15.5f}, {-5.0f, -15.5f}, {8.0f, -15.5f}, {-12.0f, -16.0f}};
    grid.across = {-3.1f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.1f};
    grid.heights = {0.25f, 0.8f, 1.35f, 1.9f, 2.25f};
    grid.seed = 1;
    return grid;
}

KeeperBalance::Zone KeeperBalance::zoneOf(glm::vec2 p) {
    // A point exactly on the top band's edge counts as high, while one exactly on the side band's
    // edge is not yet wide.
    const bool high = p.y >= scenes::GoalGeometry::kTopBand;
    const bool wide = std::abs(p.x) > scenes::GoalGeometry::kSideBand;
    return high ? (wide ? Corner : Top) : (wide ? Side : Centre);
}

std::string_view KeeperBalance::zoneName(Zone zone) {
    switch (zone) {
    case Centre:
        return "centre";
    case Side:
        return "side";
    case Top:
        return "top";
    case Corner:
        return "top corner";
    case ZoneCount:
        break;
    }
    return "";
}

std::optional<KeeperBalance::Half> KeeperBalance::halfOf(glm::vec2 p) {
    if (p.x < 0.0f) return Left;
    if (p.x > 0.0f) return Right;
    return std::nullopt;
}

std::string_view KeeperBalance::halfName(Half half) {
    switch (half) {
    case Left:
        return "left";
    case Right:
        return "right";
    case HalfCount:
        break;
    }
    return "";
}

std::vector<int> KeeperBalance::computerLevels() {
    engine::World world;
    const scenes::KeeperData data = scenes::KeeperData::loadOrShipped(world);
    std::vector<int> levels;
    // The last level is included: if it is 3, the list is 0, 1, 2, 3.
    for (int level = 0; level <= data.levels.lastComputerLevel(); ++level)
        levels.push_back(level);
    return levels;
}

std::vector<KeeperBalance::Row> KeeperBalance::run(const Grid& grid, const std::vector<int>& levels, int jobs) {
    // Jobs share only the constant grid and level list; the world and the row belong to the job.
    return JobPool(jobs).map(levels.size(), [&](std::size_t i) { return playLevel(grid, levels[i]); });
}

} // namespace headless
