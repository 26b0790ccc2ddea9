// Cost of the frame loop itself: a scene of 200 objects with 3 components each, every hook
// overridden but empty, so the figure is the engine's own overhead per frame. And the cost of
// asking that scene for its few components of one type, as the renderer does each drawn frame.
#include "engine/core/World.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Busy : engine::Component {
    int counter = 0;
    void onPhysicsStep() override { ++counter; }
    void onFrame() override { ++counter; }
    void onAfterFrame() override { ++counter; }
};

void EmptyFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 200; ++i) {
        auto& o = world.createObject("object");
        for (int c = 0; c < 3; ++c)
            o.addComponent<Busy>();
    }
    world.frame(1.0f / 60.0f); // start everything
    const long before = testsupport::allocationCount();
    long frames = 0;
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(testsupport::allocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(EmptyFrame);

struct Drawn : engine::Component {};

// 200 objects of 3 components, one object in ten also holding the type asked for.
void ActiveComponentsOfOneType(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 200; ++i) {
        auto& o = world.createObject("object");
        for (int c = 0; c < 3; ++c)
            o.addComponent<Busy>();
        if (i % 10 == 0) o.addComponent<Drawn>();
    }
    world.frame(1.0f / 60.0f);
    for (auto _ : state) {
        auto found = world.activeComponents<Drawn>();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(world.activeComponents<Drawn>().size());
}
BENCHMARK(ActiveComponentsOfOneType);

} // namespace

BENCHMARK_MAIN();
