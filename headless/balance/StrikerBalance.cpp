#include "headless/balance/StrikerBalance.hpp"

#include "headless/balance/BalanceScene.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/wall/Wall.hpp"
#include "headless/balance/BodyPassWatch.hpp"
#include "headless/jobs/JobPool.hpp"

#include <optional>

namespace headless {

namespace {

// Long enough for any verdict: a ball kept out is given up a second after it stops coming on.
constexpr int kFramesPerShot = 360;
constexpr std::size_t kFaultsReported = 8;

enum class Outcome { Goal, Save, Miss, Block };

// What one shot did, from the game's own callbacks: the verdict, and which body the ball met
// first, the keeper ("Player") or a wall player ("Wall").
class ShotWatch {
public:
    ShotWatch() {
        verdict_ = game::moments::GoalDetermine::EventFinishShoot.subscribe(
            [this](bool isGoal, game::Area) { goal_ = isGoal; });
        contact_ = game::moments::Shoot::EventOnCollisionEnter.subscribe([this](const engine::Collision& c) {
            const engine::SceneObject* other = c.object.get();
            if (firstBody_ || !other) return;
            if (other->compareTag("Player")) firstBody_ = Outcome::Save;
            if (other->compareTag("Wall")) firstBody_ = Outcome::Block;
        });
    }
    ~ShotWatch() {
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict_);
        game::moments::Shoot::EventOnCollisionEnter.unsubscribe(contact_);
    }
    ShotWatch(const ShotWatch&) = delete;
    ShotWatch& operator=(const ShotWatch&) = delete;

    bool decided() const { return goal_.has_value(); }
    Outcome outcome() const { return goal_.value_or(false) ? Outcome::Goal : firstBody_.value_or(Outcome::Miss); }

private:
    game::GoalEvent::Token verdict_;
    engine::Event<const engine::Collision&>::Token contact_;
    std::optional<bool> goal_;
    std::optional<Outcome> firstBody_;
};

void count(StrikerBalance::Tally& tally, Outcome outcome) {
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
    case Outcome::Block:
        ++tally.blocks;
        break;
    }
}

struct Shot {
    Outcome outcome;
    KeeperBalance::Zone zone; // where its path ends on the goal line
};

Shot play(engine::World& world, glm::vec2 spot, unsigned seed, float curveLevel, float difficulty,
          BodyPassWatch& bodies) {
    world.random().seed(seed);
    world.service<game::TurnReset>().run(spot); // the wall, when it is up, stands anew
    bodies.restart();                           // the ball was put there, it did not fly there
    world.frame(kBalanceFrame);
    game::ShootAI& striker = *game::ShootAI::shareAI;
    ShotWatch watch;
    striker.shoot(game::Direction::Both, curveLevel, difficulty);
    const glm::vec3 end = striker._debugPath.front();
    for (int i = 0; i < kFramesPerShot && !watch.decided(); ++i)
        world.frame(kBalanceFrame);
    return {watch.outcome(), KeeperBalance::zoneOf({end.x, end.y})};
}

// One level's rows and body check, in a world of its own.
StrikerBalance::Report playLevel(const StrikerBalance::Settings& settings, int level) {
    StrikerBalance::Report report;
    engine::World world;
    openBalanceScene(world, level);
    // The computer kicks: with the AI in goal the swipe would otherwise have the ball.
    game::ShootAI::shareAI->willBeShootByUser = false;
    auto& bodies = world.createObject("BodyPassWatch").addComponent<BodyPassWatch>();
    bodies._ball = game::ShootAI::shareAI->ballObject();
    world.frame(kBalanceFrame);

    for (bool wall : settings.walls) {
        // Every new turn's wall follows the turn controller's free-kick switch.
        game::DemoShoot::share->_isWallKick = wall;
        game::Wall::share->IsWall(wall);
        for (float curveLevel : settings.curveLevels) {
            for (float difficulty : settings.difficulties) {
                StrikerBalance::Row row{wall, level, curveLevel, difficulty, {}, {}};
                for (std::size_t s = 0; s < settings.spots.size(); ++s) {
                    for (int k = 0; k < settings.shotsPerSpot; ++k) {
                        const unsigned seed = settings.seed + static_cast<unsigned>(s * 1000 + k);
                        const int wallBefore = bodies.entries(BodyPassWatch::WallPlayer);
                        const int keeperBefore = bodies.entries(BodyPassWatch::Keeper);
                        const Shot shot = play(world, settings.spots[s], seed, curveLevel, difficulty, bodies);
                        count(row.all, shot.outcome);
                        count(row.zones[shot.zone], shot.outcome);
                        ++report.bodies.shots;
                        report.bodies.throughWall += bodies.entries(BodyPassWatch::WallPlayer) > wallBefore;
                        report.bodies.throughKeeper += bodies.entries(BodyPassWatch::Keeper) > keeperBefore;
                    }
                }
                report.rows.push_back(row);
            }
        }
    }
    report.bodies.closestWall = std::min(report.bodies.closestWall, bodies.closest(BodyPassWatch::WallPlayer));
    report.bodies.closestKeeper = std::min(report.bodies.closestKeeper, bodies.closest(BodyPassWatch::Keeper));
    for (const std::string& fault : bodies.faults())
        if (report.bodies.faults.size() < kFaultsReported)
            report.bodies.faults.push_back("level " + std::to_string(level) + ": " + fault);
    return report;
}

} // namespace

void StrikerBalance::Tally::add(const Tally& other) {
    goals += other.goals;
    saves += other.saves;
    misses += other.misses;
    blocks += other.blocks;
}

StrikerBalance::Settings StrikerBalance::standardSettings() {
    Settings settings;
    // Free kicks: central and angled, 20 to 30 m out, walls of four to six players.
    settings.spots = {{0.0f, -20.0f}, {-8.0f, -22.0f}, {10.0f, -26.0f}, {-4.0f, -30.0f}};
    settings.shotsPerSpot = 5;
    settings.curveLevels = {0.0f, 0.5f, 1.0f};
    settings.difficulties = {0.0f, 0.5f, 1.0f};
    settings.walls = {false, true};
    settings.seed = 1;
    return settings;
}

StrikerBalance::Report StrikerBalance::run(const Settings& settings, const std::vector<int>& levels, int jobs) {
    const std::vector<Report> played =
        JobPool(jobs).map(levels.size(), [&](std::size_t i) { return playLevel(settings, levels[i]); });
    // Put together in the order of the levels, as one world after another would have.
    Report report;
    for (const Report& part : played) {
        report.rows.insert(report.rows.end(), part.rows.begin(), part.rows.end());
        report.bodies.shots += part.bodies.shots;
        report.bodies.throughWall += part.bodies.throughWall;
        report.bodies.throughKeeper += part.bodies.throughKeeper;
        report.bodies.closestWall = std::min(report.bodies.closestWall, part.bodies.closestWall);
        report.bodies.closestKeeper = std::min(report.bodies.closestKeeper, part.bodies.closestKeeper);
        for (const std::string& fault : part.bodies.faults)
            if (report.bodies.faults.size() < kFaultsReported) report.bodies.faults.push_back(fault);
    }
    // One order for the table whatever the order of play: wall, then level.
    std::stable_sort(report.rows.begin(), report.rows.end(),
                     [](const Row& a, const Row& b) { return a.wall != b.wall ? !a.wall : a.level < b.level; });
    return report;
}

} // namespace headless
