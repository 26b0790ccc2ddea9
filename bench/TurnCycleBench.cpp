// The turn cycle left to itself: the headless "computer-kicks" scene (the computer kicks 1.5 s
// after each new turn, the AI keeps, the next turn follows 1.5 s after each verdict) played for
// 1,000 turns at the scenario runner's 1/60 s frames, without a trace. It reports how many
// seconds of game time one second of wall time plays (one thread), and the resident memory at
// turn 10 and turn 1,000, which should stay flat: nothing a turn makes may outlive its turn.
// Run as the scene comes (every fourth kick in slow motion, whose 6 real seconds play 0.6 s of
// game time in 360 frames) and with slow motion off, which measures the plain simulation.
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/moments/GoalDetermine.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "scenes/catalog/SceneCatalog.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTurns = 1000;
constexpr int kEarlyTurn = 10;
// Far more than any turn takes (about 4 s of game time): a stalled cycle fails the run.
constexpr int kFramesPerTurnLimit = 60 * 60;

// Resident memory of this process, bytes.
double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Verdicts {
    int count = 0;
    game::GoalEvent::Token token =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) { ++count; });
    ~Verdicts() { game::moments::GoalDetermine::EventFinishShoot.unsubscribe(token); }
};

void ComputerKicksThousandTurns(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        world.random().seed(1);
        world.screen().setSize(640, 960);
        auto& scenes = world.service<engine::SceneManager>();
        scenes::SceneCatalog::registerAll(scenes);
        scenes.activateNow(scenes::SceneCatalog::kComputerKicks);
        Verdicts verdicts;
        world.frame(kFrame);
        if (state.range(0) == 0) game::SlowMotion::share->_mode = "Never";

        double earlyResident = 0.0;
        const double startGameTime = world.time().time();
        const auto start = std::chrono::steady_clock::now();
        for (int turn = 1; turn <= kTurns; ++turn) {
            for (int frame = 0; verdicts.count < turn; ++frame) {
                if (frame == kFramesPerTurnLimit) {
                    state.SkipWithError("a turn did not end");
                    return;
                }
                world.frame(kFrame);
            }
            if (turn == kEarlyTurn) earlyResident = residentBytes();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double played = world.time().time() - startGameTime;
        const double lateResident = residentBytes();

        state.counters["game_s_per_wall_s"] = played / wall;
        state.counters["game_s_played"] = played;
        state.counters["rss_turn10_MiB"] = earlyResident / (1024.0 * 1024.0);
        state.counters["rss_turn1000_MiB"] = lateResident / (1024.0 * 1024.0);
        state.counters["rss_growth_percent"] = 100.0 * (lateResident - earlyResident) / earlyResident;
    }
}
BENCHMARK(ComputerKicksThousandTurns)->ArgName("slowMotion")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
