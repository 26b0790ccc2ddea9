#include "headless/balance/CampaignBalance.hpp"

#include "headless/balance/BalanceScene.hpp"
#include "headless/jobs/JobPool.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/campaign/GoalCounter.hpp"
#include "game/campaign/KickCounter.hpp"
#include "game/campaign/LevelSetup.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/flow/AutoResetAfterShootFinish.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/content/KeeperData.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace headless {

namespace {

// Far longer than any verdict and the turn after it take (a ball the wall sends up and that then
// rolls on toward the goal can take ten seconds); a kick still waiting then stalls its play.
constexpr int kMostFramesPerShot = 60 * 60;
constexpr float kNextTurnAfter = 0.5f; // s after the verdict

// The kicker's own draws, apart from the game's random generator (which places the ball).
class Kicker {
public:
    Kicker(const CampaignBalance::Settings& settings, unsigned attempt)
        : settings_(settings), draws_(settings.seed * 7919u + attempt) {}

    glm::vec2 nextAim() {
        const glm::vec2 chosen{settings_.aimWidth * (2.0f * uniform() - 1.0f),
                               settings_.aimLow + (settings_.aimHigh - settings_.aimLow) * uniform()};
        return chosen + settings_.aimError * glm::vec2(normal(), normal());
    }

private:
    float uniform() { return static_cast<float>(draws_() >> 8) * 0x1p-24f; }
    // Box–Muller, spelled out so that the same seed gives the same kicks with any library.
    float normal() {
        const float u = std::max(uniform(), 1e-7f);
        return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * uniform());
    }

    const CampaignBalance::Settings& settings_;
    std::mt19937 draws_;
};

struct Attempt {
    bool won = false;
    int shots = 0;
    int scored = 0;
    bool miscounted = false;
    bool stalled = false;
};

struct Kick {
    bool launched = false;
    bool stalled = false; // launched, and neither a next turn nor the end of the level came
};

// One swipe toward the aim and, when it launched the ball, frames until the game's own next turn
// or the end of the level: the kick volume has then had every chance to count it, and the next
// swipe meets a ball on its spot, not one still in play.
Kick shoot(engine::World& world, glm::vec2 aim) {
    Kick kick;
    bool nextTurn = false;
    const auto launch = game::moments::Shoot::EventShoot.subscribe([&kick] { kick.launched = true; });
    // Only a turn after the launch is this kick's.
    const auto turn =
        game::moments::Shoot::EventDidPrepareNewTurn.subscribe([&] { nextTurn = nextTurn || kick.launched; });
    const game::SwipePlan swipe = game::SwipePlan::toward(*game::Shoot::share, aim);
    playSwipe(world, swipe);
    world.frame(kBalanceFrame);
    const auto waiting = [&] { return kick.launched && !nextTurn && !game::SoccerGameplay::instance->levelOver(); };
    for (int i = 0; waiting() && i < kMostFramesPerShot; ++i)
        world.frame(kBalanceFrame);
    kick.stalled = waiting();
    game::moments::Shoot::EventShoot.unsubscribe(launch);
    game::moments::Shoot::EventDidPrepareNewTurn.unsubscribe(turn);
    return kick;
}

// The scene just built, not yet started, plays these levels in place of its table's.
void useLevels(engine::World& world, const std::vector<scenes::Level>& levels) {
    game::SoccerGameplay& gameplay = *game::SoccerGameplay::instance;
    gameplay.NoOfGoalInLevel.clear();
    gameplay.NoOfkickInLevel.clear();
    for (const scenes::Level& level : levels) {
        gameplay.NoOfGoalInLevel.push_back(level.goals);
        gameplay.NoOfkickInLevel.push_back(level.kicks);
    }
    game::LevelSetup& setup = *world.findComponent<game::LevelSetup>();
    setup.levels = levels;
    setup.apply();
}

// One play of the level the scene was just opened on.
Attempt play(engine::World& world, Kicker& kicker, int kickLimit) {
    world.frame(kBalanceFrame); // the keeper takes the level's level, the wall stands
    game::SlowMotion::share->_mode = "Never";
    // The next turn sooner than a player sees it: long enough for a scoring ball to reach the net.
    world.findComponent<game::AutoResetAfterShootFinish>()->resetAfter = kNextTurnAfter;
    const game::SoccerGameplay& gameplay = *game::SoccerGameplay::instance;
    const game::KickCounter& counter = *world.findComponent<game::KickCounter>();
    const game::GoalCounter& goals = *world.findComponent<game::GoalCounter>();

    Attempt attempt;
    // The limit ends every level; a few more kicks only show a level that would not end. A
    // swipe that launches nothing (its aim drawn far off the screen) is drawn again.
    for (int swipes = 0; !gameplay.levelOver() && attempt.shots < kickLimit + 2 && swipes < 4 * kickLimit; ++swipes) {
        const Kick kick = shoot(world, kicker.nextAim());
        if (!kick.launched) continue;
        ++attempt.shots;
        attempt.miscounted = attempt.miscounted || counter.kicks() != attempt.shots;
        if (kick.stalled) {
            attempt.stalled = true;
            break;
        }
        // The camera settles for the new turn before the next swipe is planned.
        if (!gameplay.levelOver()) world.frame(kBalanceFrame);
    }
    // The goals as the campaign's goal volume counted them.
    attempt.scored = goals.goals();
    attempt.won = gameplay.won();
    return attempt;
}

} // namespace

CampaignBalance::Settings CampaignBalance::standardSettings() {
    return Settings{};
}

std::variant<std::vector<CampaignBalance::Row>, std::string> CampaignBalance::run(const Settings& settings, int jobs) {
    std::vector<scenes::Level> levels;
    {
        engine::World world;
        const int highestKeeper = scenes::KeeperData::loadOrShipped(world).levels.lastComputerLevel();
        auto table = scenes::LevelTable::read(world, "config/levels", highestKeeper);
        if (auto* problem = std::get_if<std::string>(&table)) return *problem;
        levels = std::get<scenes::LevelTable>(table).levels;
    }
    return run(settings, levels, jobs);
}

std::vector<CampaignBalance::Row> CampaignBalance::run(const Settings& settings,
                                                       const std::vector<scenes::Level>& levels, int jobs) {
    const auto attempts = static_cast<std::size_t>(std::max(settings.attempts, 0));
    // Each play in a world of its own, so that it depends on its level and its seed only (not on
    // the game clock that earlier plays ran on), with the same ball spots and the same kicker's
    // draws for every level; and so the plays of every level can run at once.
    const std::vector<Attempt> played = JobPool(jobs).map(levels.size() * attempts, [&](std::size_t i) {
        const std::size_t level = i / attempts;
        const auto a = static_cast<unsigned>(i % attempts);
        engine::World world;
        world.screen().setSize(640, 960);
        auto& scenes = world.service<engine::SceneManager>();
        scenes::SceneCatalog::registerAll(scenes);
        world.service<engine::StoreService>().store().setInt(game::SoccerGameplay::kLevelKey, static_cast<int>(level));
        world.random().seed(settings.seed + a);
        Kicker kicker(settings, a);
        scenes.activateNow(scenes::SceneOrder::kCampaign);
        useLevels(world, levels);
        return play(world, kicker, levels[level].kicks);
    });
    std::vector<Row> rows;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        Row row;
        row.level = static_cast<int>(level);
        row.setting = levels[level];
        for (std::size_t a = 0; a < attempts; ++a) {
            const Attempt& attempt = played[level * attempts + a];
            ++row.attempts;
            row.wins += attempt.won;
            row.shots += attempt.shots;
            row.scored += attempt.scored;
            row.miscounted += attempt.miscounted;
            row.stalled += attempt.stalled;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace headless
