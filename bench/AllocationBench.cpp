// Heap allocations per frame where the game should make none: frames of a ball in flight, the
// verdict's frame, and frames of the main menu, each with the scenario runner's trace streaming
// (to a stream that discards it) and without any trace. Measured on the "computer-kicks" scene
// left to itself after 20 warm-up turns, so every pool, list and buffer has grown.
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <ostream>
#include <streambuf>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpTurns = 20;
constexpr int kCountedTurns = 40;
constexpr int kMenuFrames = 600;

// Takes whatever is written and keeps none of it.
class Discard final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A world on one scene, with or without the trace, stepped a frame at a time.
class Run {
public:
    Run(std::string_view scene, bool traced) {
        if (traced) {
            headless::Scenario scenario;
            scenario.scene = std::string(scene);
            scenario.frames = 1 << 30;
            session_ = std::make_unique<headless::ScenarioSession>(scenario, &out_);
            session_->trace().setKeepLines(false);
            session_->prepare();
        } else {
            world_ = std::make_unique<engine::World>();
            world_->random().seed(1);
            world_->screen().setSize(640, 960);
            scenes::SceneCatalog::openNow(*world_, scene == "menu" ? scenes::SceneOrder::kMainMenu
                                                                   : scenes::SceneOrder::kComputerKicks);
        }
    }
    void frame() {
        if (session_) {
            session_->step();
        } else {
            world_->frame(kFrame);
        }
    }

private:
    Discard discard_;
    std::ostream out_{&discard_};
    std::unique_ptr<headless::ScenarioSession> session_;
    std::unique_ptr<engine::World> world_;
};

struct Moments {
    int shots = 0;
    int verdicts = 0;
    engine::Event<>::Token shot = game::moments::Shoot::EventShoot.subscribe([this] { ++shots; });
    game::GoalEvent::Token verdict =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) { ++verdicts; });
    ~Moments() {
        game::moments::Shoot::EventShoot.unsubscribe(shot);
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict);
    }
};

void Turns(benchmark::State& state) {
    const bool traced = state.range(0) != 0;
    for (auto _ : state) {
        Run run(scenes::SceneOrder::kComputerKicksName, traced);
        Moments moments;
        while (moments.verdicts < kWarmUpTurns)
            run.frame();
        long flightAllocations = 0, flightFrames = 0, verdictAllocations = 0, verdictFrames = 0;
        while (moments.verdicts < kWarmUpTurns + kCountedTurns) {
            const int verdictsBefore = moments.verdicts;
            // In flight: shot and not yet judged, through the whole frame.
            const bool flying = moments.shots > moments.verdicts;
            const long before = testsupport::allocationCount();
            run.frame();
            const long made = testsupport::allocationCount() - before;
            if (moments.verdicts > verdictsBefore) {
                verdictAllocations += made;
                ++verdictFrames;
            } else if (flying) {
                flightAllocations += made;
                ++flightFrames;
            }
        }
        state.counters["allocs_per_flight_frame"] =
            static_cast<double>(flightAllocations) / static_cast<double>(flightFrames);
        state.counters["allocs_per_verdict_frame"] =
            static_cast<double>(verdictAllocations) / static_cast<double>(verdictFrames);
        state.counters["flight_frames"] = static_cast<double>(flightFrames);
    }
}
BENCHMARK(Turns)->ArgName("trace")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void Menu(benchmark::State& state) {
    const bool traced = state.range(0) != 0;
    for (auto _ : state) {
        Run run("menu", traced);
        for (int i = 0; i < 60; ++i)
            run.frame();
        const long before = testsupport::allocationCount();
        for (int i = 0; i < kMenuFrames; ++i)
            run.frame();
        state.counters["allocs_per_menu_frame"] =
            static_cast<double>(testsupport::allocationCount() - before) / kMenuFrames;
    }
}
BENCHMARK(Menu)->ArgName("trace")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
