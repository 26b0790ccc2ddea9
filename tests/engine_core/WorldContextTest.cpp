// Each world keeps its own handle table, slots and moments, reached through the thread's current
// world; with none current they read as absent.
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/core/WorldEvent.hpp"
#include "engine/core/WorldSlot.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using engine::World;
using engine::WorldContext;

namespace {

struct Keeper : engine::Component {
    explicit Keeper(int n) : number(n) {}
    void onSetUp() override { share = this; }
    int number;
    inline static engine::WorldSlot<Keeper> share;
};

struct Moments {
    inline static engine::WorldEvent<int> EventSaved{engine::WorldEvent<int>::HoldingEmptyHandler{}};
};

Keeper& keeperIn(World& world, int number) {
    return world.createObject("keeper").addComponent<Keeper>(number);
}

} // namespace

TEST(WorldContext, SlotsAndMomentsAreEachWorldsOwn) {
    World a;
    Keeper& first = keeperIn(a, 1);
    std::vector<int> heardInA;
    Moments::EventSaved.subscribe([&](int v) { heardInA.push_back(v); });
    World b;
    keeperIn(b, 2);

    EXPECT_EQ(Keeper::share->number, 2) << "the world made last is current";
    EXPECT_EQ(Moments::EventSaved.count(), 1u) << "b's moment holds only its empty handler";
    Moments::EventSaved.raise(20);
    a.frame(0.02f);
    EXPECT_EQ(Keeper::share->number, 1) << "the world driven last is current";
    EXPECT_TRUE(Keeper::share == &first);
    Moments::EventSaved.raise(10);
    EXPECT_EQ(heardInA, std::vector<int>{10});
    EXPECT_EQ(Keeper::share.get(b.context())->number, 2) << "another world's slot, by name";
}

// A handle carries its world's table: the same slot in another world's table is not its object.
TEST(WorldContext, AnotherWorldsHandleNamesNothing) {
    World a;
    engine::SceneObject& inA = a.createObject("a");
    World b;
    engine::SceneObject& inB = b.createObject("b");
    ASSERT_EQ(inA.trackedId().index, inB.trackedId().index);
    const engine::Handle<engine::SceneObject> handle(inA);
    EXPECT_EQ(handle.get(), nullptr);
    a.makeCurrent();
    EXPECT_EQ(handle.get(), &inA);
}

TEST(WorldContext, WithNoWorldCurrentAllReadsAbsent) {
    World world;
    keeperIn(world, 1);
    const engine::Handle<engine::SceneObject> object(world.createObject("o"));
    std::thread([&] {
        ASSERT_EQ(WorldContext::current(), nullptr);
        EXPECT_FALSE(Keeper::share);
        EXPECT_EQ(Keeper::share.get(), nullptr);
        Keeper::share = nullptr; // dropped, not a crash
        EXPECT_EQ(object.get(), nullptr);
        EXPECT_EQ(Moments::EventSaved.subscribe([](int) { FAIL() << "no world holds this"; }), 0u);
        Moments::EventSaved.raise(1);
        EXPECT_EQ(Moments::EventSaved.entries(), 0u);
        EXPECT_EQ(engine::Tracked::liveCount(), 0u);
    }).join();
    EXPECT_EQ(Keeper::share->number, 1) << "this thread's world is untouched";
}

// A world going away is current nowhere after: its thread goes back to the world that was current
// when it was made, if that one lives, and any other thread to none.
TEST(WorldContext, ADestroyedWorldHandsCurrentBack) {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    b.reset();
    EXPECT_EQ(WorldContext::current(), &a->context());

    b = std::make_unique<World>();
    auto c = std::make_unique<World>();
    a.reset(); // b's "before" was a: now a's, none
    EXPECT_EQ(WorldContext::current(), &c->context()) << "not current, so nothing changes";
    c.reset();
    EXPECT_EQ(WorldContext::current(), &b->context());
    b.reset();
    EXPECT_EQ(WorldContext::current(), nullptr);

    auto d = std::make_unique<World>();
    std::thread([&] { d.reset(); }).join();
    EXPECT_EQ(WorldContext::current(), nullptr) << "destroyed on another thread";
}

// A sink added in a world hears that world's lines only; one added with no world, every line.
TEST(WorldContext, LogSinksHearTheirWorld) {
    engine::Log::setStandardErrorEnabled(false);
    engine::LogCapture everything;
    World a;
    engine::LogCapture inA;
    World b;
    engine::Log::info("from b");
    a.makeCurrent();
    engine::Log::info("from a");
    engine::Log::setStandardErrorEnabled(true);
    ASSERT_EQ(inA.lines().size(), 1u);
    EXPECT_EQ(inA.lines()[0].text, "from a");
    EXPECT_EQ(everything.lines().size(), 2u);
}
