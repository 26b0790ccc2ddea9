// The headless kick road: whole kicks from swipe to verdict on the real swipe scene, keeper
// included (scenario machinery and its in-memory trace too), and the heap allocations each
// quiet frame of a flight makes (the target is none).
#include "engine/physics/RigidBody.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/shared/TurnReset.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <benchmark/benchmark.h>

namespace {

struct KickRoad {
    headless::ScenarioSession session{[] {
        headless::Scenario s;
        s.scene = "swipe";
        s.frames = 1 << 30;
        return s;
    }()};
    int verdicts = 0;
    engine::Event<bool, game::Area>::Token token = 0;

    KickRoad() {
        session.prepare();
        session.step();
        token = game::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) { ++verdicts; });
    }
    ~KickRoad() { game::GoalDetermine::EventFinishShoot.unsubscribe(token); }

    // Places the ball, swipes at the goal and returns the frames the flight took.
    int kick(long* flightAllocations, long* flightFrames) {
        session.world().service<game::TurnReset>().run(glm::vec2{0.0f, -16.0f});
        session.step();
        const game::SwipePlan swipe = game::SwipePlan::toward(*game::Shoot::share, {0.8f, 1.2f});
        engine::Input& input = session.world().input();
        input.pressPointer(swipe.press);
        session.step();
        input.movePointer(swipe.release);
        session.step();
        input.releasePointer();
        session.step();
        const int before = verdicts;
        int frames = 0;
        while (verdicts == before && frames < 600) {
            const long allocationsBefore = testsupport::allocationCount();
            const std::size_t linesBefore = session.trace().lines().size();
            session.step();
            ++frames;
            // Only the flight counts: not the verdict frame (it starts the goal icon's tweens),
            // nor frames the trace wrote a line in (a bounce or a save is news, stored as JSON).
            if (verdicts == before && session.trace().lines().size() == linesBefore) {
                *flightAllocations += testsupport::allocationCount() - allocationsBefore;
                ++*flightFrames;
            }
        }
        return frames;
    }
};

void WholeKick(benchmark::State& state) {
    KickRoad road;
    long frames = 0;
    long allocations = 0;
    long flightFrames = 0;
    for (auto _ : state)
        frames += road.kick(&allocations, &flightFrames) + 4;
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_quiet_flight_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(flightFrames));
}
BENCHMARK(WholeKick)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
