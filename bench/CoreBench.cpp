// Cost of the frame loop itself: a scene of 200 objects with 3 components each, every hook
// overridden but empty, so the figure is the engine's own overhead per frame.
#include "engine/core/World.hpp"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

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
        for (int c = 0; c < 3; ++c) o.addComponent<Busy>();
    }
    world.frame(1.0f / 60.0f); // start everything
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(EmptyFrame);

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
