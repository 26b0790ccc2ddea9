// Cost of the frame loop itself: a scene of 200 objects with 3 components each, every hook
// overridden but empty, so the figure is the engine's own overhead per frame.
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

} // namespace

BENCHMARK_MAIN();
