/*
 * Has the striker shoot at a keeper moved by scripted swipes, and tallies goals, saves and misses
 * both with and without those swipes. run gives each difficulty two jobs, and playSetting plays
 * each job in a world of its own. For each shot it reseeds, resets the turn, kicks, follows the
 * ball for the reaction time, swipes at most once and waits for the verdict. The seed depends only
 * on the settings, the spot and the shot number, so the reacting and the idle play begin a given
 * shot from the same seed.
 */
#include "headless/balance/HumanKeeperBalance.hpp"

#include "headless/balance/BalanceScene.hpp"
#include "headless/balance/FlightReading.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "game/flow/DemoGoalKeeper.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/flow/KeeperSwipe.hpp"
#include "game/flow/ScreenSide.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/wall/Wall.hpp"
#include "headless/jobs/JobPool.hpp"
#include "headless/scenario/CommandPlayer.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <cmath>
#include <optional>

namespace headless {

namespace {

// Long enough for any verdict: a ball kept out is given up a second after it stops coming on.
constexpr int kFramesPerShot = 360;

// What one shot came to, from the game's own callbacks.
class Watch {
public:
    // Both callbacks capture this, so the object must stay where it is while subscribed. The
    // destructor therefore unsubscribes, and copying is deleted because a copy would give back the
    // same tokens a second time.
    Watch() {
        verdict_ = game::moments::GoalDetermine::EventFinishShoot.subscribe(
            [this](bool isGoal, game::Area) { goal_ = isGoal; });
        contact_ = game::moments::Shoot::EventOnCollisionEnter.subscribe([this](const engine::Collision& c) {
            const engine::SceneObject* other = c.object.get();
            if (other && other->compareTag("Player")) touched_ = true;
        });
    }
    ~Watch() {
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict_);
        game::moments::Shoot::EventOnCollisionEnter.unsubscribe(contact_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool decided() const { return goal_.has_value(); }
    // A goal stays a goal even if the keeper touched the ball. A shot still without a verdict when
    // its frames run out is booked by touch alone, as a save or a miss.
    void count(HumanKeeperBalance::Tally& tally) const {
        if (goal_.value_or(false)) {
            ++tally.goals;
        } else if (touched_) {
            ++tally.saves;
        } else {
            ++tally.misses;
        }
    }

private:
    game::GoalEvent::Token verdict_;
    engine::Event<const engine::Collision&>::Token contact_;
    std::optional<bool> goal_;
    bool touched_ = false; // the ball met the keeper
};

// Plays each spot and shot at one difficulty in a single world. Without `reacting` the keeper gets
// no swipe, which gives the tally to compare against.
HumanKeeperBalance::Tally playSetting(const HumanKeeperBalance::Settings& settings, float difficulty, bool reacting) {
    HumanKeeperBalance::Tally tally;
    engine::World world;
    // Has to come first, since the shared striker and its ball are looked up in the opened scene.
    HumanKeeperBalance::openScene(world);
    game::ShootAI& striker = *game::ShootAI::shareAI;
    const engine::SceneObject& ball = *striker.ballObject();
    // A reaction of 0.3 s is 18 frames. Rounding keeps a quotient that falls just short of 18 from
    // being cut to 17.
    const int reactionFrames = static_cast<int>(std::lround(settings.reaction / kBalanceFrame));
    for (std::size_t s = 0; s < settings.spots.size(); ++s) {
        for (int k = 0; k < settings.shotsPerSpot; ++k) {
            // Seed 1, spot 2 and shot 5 give 2006. Seeds stay distinct within a job as long as a
            // spot has no more than 1000 shots.
            world.random().seed(settings.seed + static_cast<unsigned>(s * 1000 + k));
            world.service<game::TurnReset>().run(settings.spots[s]);
            world.frame(kBalanceFrame);
            // Made after the reset and before the kick, and destroyed at the end of the pass, so
            // it hears this shot's events only.
            const Watch watch;
            striker.shoot(game::Direction::Both, striker._curveLevel, difficulty);
            // The human sees only the ball: where it has been, frame by frame, since the kick.
            FlightReading reading(kBalanceFrame);
            reading.see(ball.position());
            int frame = 0;
            for (; frame < reactionFrames && !watch.decided(); ++frame) {
                world.frame(kBalanceFrame);
                reading.see(ball.position());
            }
            // Its depth is the plane the flight is read against, and the position itself is the
            // fallback when the reading gives no crossing, as with fewer than three sightings.
            const glm::vec3 heading = game::GoalKeeper::share->_ballTarget->position();
            if (reacting && !watch.decided())
                HumanKeeperBalance::swipeToward(world, reading.crossing(heading.z).value_or(heading));
            // The counter carries on from the reaction loop, so both loops share one limit of 360
            // frames, or six seconds. The three frames run inside swipeToward are not counted.
            for (; frame < kFramesPerShot && !watch.decided(); ++frame)
                world.frame(kBalanceFrame);
            watch.count(tally);
        }
    }
    return tally;
}

} // namespace

HumanKeeperBalance::Settings HumanKeeperBalance::standardSettings() {
    Settings settings;
    // The striker's report's free-kick spots: central and angled, 20 to 30 m out.
    settings.spots = {{0.0f, -20.0f}, {-8.0f, -22.0f}, {10.0f, -26.0f}, {-4.0f, -30.0f}};
    // With four spots this makes 100 shots in each tally, and 600 over three difficulties played
    // twice.
    settings.shotsPerSpot = 25;
    settings.difficulties = {0.0f, 0.5f, 1.0f};
    settings.reaction = 0.3f;
    settings.seed = 1;
    return settings;
}

void HumanKeeperBalance::openScene(engine::World& world) {
    world.screen().setSize(640, 960);
    scenes::SceneCatalog::openNow(world, scenes::SceneOrder::kPlayerKeeps);
    world.frame(kBalanceFrame);
    // The report kicks; the scene's own kick after each new turn would come on top.
    game::DemoGoalKeeper& controller = *world.findComponent<game::DemoGoalKeeper>();
    controller.AutoShoot(false);
    // Drops tasks still pending on the controller, so a kick queued earlier cannot fire into a
    // measured shot.
    game::RunAfter::removeTasks(controller.sceneObject());
    game::SlowMotion::share->_mode = "Never";
    // With no wall, a ball kept out cannot be the wall's doing, which the tally would book as a
    // miss.
    game::DemoShoot::share->_isWallKick = false;
    game::Wall::share->IsWall(false);
}

// Runs the frame after the release as well, unlike playSwipe, so the swipe takes three frames in
// all. On a 640×960 screen the swipe is centred on (320, 240): one of (100, 60) is pressed at
// (270, 210) and let go at (370, 270).
void HumanKeeperBalance::swipeToward(engine::World& world, glm::vec3 aim) {
    using Phase = command::Pointer::Phase;
    const glm::vec3 keeper = game::GoalKeeper::share->sceneObject().position();
    const auto width = static_cast<float>(world.screen().width());
    const auto height = static_cast<float>(world.screen().height());
    const glm::vec2 swipe = game::KeeperSwipe::swipeToward(aim, height, keeper, game::plusXIsScreenRight(keeper));
    // Centred on the screen's lower quarter, so it stays inside the screen and the lower half.
    const glm::vec2 press = glm::vec2{0.5f * width, 0.25f * height} - 0.5f * swipe;
    const CommandPlayer player(world);
    player.apply(command::Pointer{0, Phase::Down, press});
    world.frame(kBalanceFrame);
    player.apply(command::Pointer{1, Phase::Move, press + swipe});
    world.frame(kBalanceFrame);
    player.apply(command::Pointer{2, Phase::Up, std::nullopt});
    world.frame(kBalanceFrame);
}

HumanKeeperBalance::Report HumanKeeperBalance::run(const Settings& settings, int jobs) {
    const std::size_t n = settings.difficulties.size();
    // Jobs come in pairs: 2d is the reacting play of difficulty d and 2d + 1 the idle one, so job
    // 5 is the idle play of the third difficulty. The loop that fills the rows relies on this
    // order.
    const std::vector<Tally> played = JobPool(jobs).map(
        2 * n, [&](std::size_t i) { return playSetting(settings, settings.difficulties[i / 2], i % 2 == 0); });
    Report report;
    for (std::size_t d = 0; d < n; ++d)
        report.rows.push_back({settings.difficulties[d], played[2 * d], played[2 * d + 1]});
    return report;
}

} // namespace headless
