/*
 * Checks the order in which an event calls its handlers, what changes made during a raise do, and
 * what becomes of handlers whose component is destroyed. Handlers are either member functions
 * bound to a component, removed by naming the same pair, or callables, removed by the token that
 * subscribe returns. Components write to a shared vector, so its contents show who was called and
 * in what order.
 */
#include "engine/core/Event.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <vector>

using engine::Event;

namespace {

struct Base : engine::Component {
    std::vector<int>* calls = nullptr;
    virtual void handle(int v) { calls->push_back(v); }
};
// Negates the value, so the journal tells an overridden call from a base one.
struct Derived : Base {
    void handle(int v) override { calls->push_back(-v); }
};

} // namespace

TEST(Event, CallsInOrderTwiceForDuplicatesAndOneRemovalRemovesOne) {
    engine::World world;
    std::vector<int> calls;
    auto& a = world.createObject("a").addComponent<Base>();
    auto& b = world.createObject("b").addComponent<Derived>();
    a.calls = b.calls = &calls;
    Event<int> ev;
    ev.add<&Base::handle>(&a);
    ev.add<&Base::handle>(&b); // bound through the base's member: dispatches virtually
    ev.add<&Base::handle>(&a);
    ev.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, -1, 1}));
    // The earlier of the two entries for a goes: the list a, b, a becomes b, a, which gives -2
    // before 2. Removing the later one would give 2 before -2.
    ev.remove<&Base::handle>(&a);
    calls.clear();
    ev.raise(2);
    EXPECT_EQ(calls, (std::vector<int>{-2, 2}));
}

TEST(Event, RaiseWalksTheListAsItWasWhenRaisingBegan) {
    Event<> ev;
    int later = 0;
    Event<>::Token added = 0;
    ev.subscribe([&] { added = ev.subscribe([&] { ++later; }); });
    ev.raise();
    EXPECT_EQ(later, 0);
    // Takes out the handler added by the first raise. The second raise adds another one, which
    // again has to wait for a later raise, so the count stays 0.
    ev.unsubscribe(added);
    ev.raise();
    EXPECT_EQ(later, 0);
}

TEST(Event, HoldingEmptyHandlerVersusEmpty) {
    Event<bool> holding{Event<bool>::HoldingEmptyHandler{}};
    Event<bool> empty;
    EXPECT_EQ(holding.count(), 1u);
    EXPECT_TRUE(empty.empty());
    holding.raise(true); // nothing to observe, must simply not fail
    empty.raise(true);
}

TEST(Event, HandlerOfADestroyedComponentIsSkippedNotCalled) {
    std::vector<int> calls;
    Event<int> ev;
    {
        // The world is declared in an inner scope so that it, and the component with it, is gone
        // while the event lives on.
        engine::World world;
        auto& a = world.createObject("a").addComponent<Base>();
        a.calls = &calls;
        ev.add<&Base::handle>(&a);
        ev.raise(1);
    }
    ev.raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(ev.empty());
}

TEST(Event, HandlersOfDestroyedComponentsAreDroppedAtTheNextChange) {
    std::vector<int> calls;
    Event<int> ev;
    engine::World world;
    auto& kept = world.createObject("kept").addComponent<Base>();
    kept.calls = &calls;
    ev.add<&Base::handle>(&kept);
    // A component that subscribes at every scene load and never unsubscribes.
    for (int load = 0; load < 3; ++load) {
        auto& forgetful = world.createObject("forgetful").addComponent<Base>();
        forgetful.calls = &calls;
        ev.add<&Base::handle>(&forgetful);
        world.destroy(forgetful.sceneObject());
        // Lets the frame finish the destruction before the next load.
        world.frame(1.0f / 60.0f);
    }
    const auto token = ev.subscribe([&calls](int v) { calls.push_back(100 + v); });
    // Without the dropping there would be five entries: the kept one, three forgetful ones and the
    // callable.
    EXPECT_EQ(ev.entries(), 2u) << "the kept handler and the callable, nothing of the destroyed ones";
    ev.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 101}));
    ev.unsubscribe(token);
    EXPECT_EQ(ev.entries(), 1u);
}
