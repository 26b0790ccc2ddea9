/*
 * Checks what a frame runs, in what order and on which clock: physics steps, routines, delayed
 * calls and the after-frame hook. A component journals each event with the frame number at which
 * it happened, and the tests compare those entries. They first run one zero-length frame to start
 * the components; it counts as frame 0, so the next one is frame 1.
 */
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Component;
using engine::Routine;
using engine::World;

namespace {

class Waiter : public Component {
public:
    explicit Waiter(std::vector<std::string>& journal) : journal_(journal) {
        // invoke finds its target by this name, so a method that is not exposed cannot be called
        // with a delay.
        exposeMethod("later", [this] { journal_.push_back("invoke@" + std::to_string(world().time().frameCount())); });
    }

    Routine gameWait(double seconds) {
        co_await engine::gameSeconds(seconds);
        journal_.push_back("game@" + std::to_string(world().time().frameCount()));
    }
    Routine realWait(double seconds) {
        co_await engine::realSeconds(seconds);
        journal_.push_back("real@" + std::to_string(world().time().frameCount()));
    }
    // Has one entry for each stretch between waits. The first is written inside startRoutine,
    // before control returns to the caller, hence r0@0 in the test.
    Routine frames() {
        journal_.push_back("r0@" + std::to_string(world().time().frameCount()));
        co_await engine::nextFrame();
        journal_.push_back("r1@" + std::to_string(world().time().frameCount()));
        co_await engine::endOfFrame();
        journal_.push_back("end@" + std::to_string(world().time().frameCount()));
    }
    void onAfterFrame() override { journal_.push_back("after@" + std::to_string(world().time().frameCount())); }

private:
    std::vector<std::string>& journal_;
};

} // namespace

TEST(Frame, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
    World world;
    int steps = 0;
    struct Counter : Component {
        int* n;
        explicit Counter(int* c) : n(c) {}
        void onPhysicsStep() override { ++*n; }
    };
    world.createObject("c").addComponent<Counter>(&steps);
    world.frame(0.0f); // start
    // One second in frames of 0.008 s gives one physics step a frame, so the fixed step is 0.008
    // s, and the 0.2 s cap below allows 0.2 / 0.008 = 25 steps.
    for (int i = 0; i < 125; ++i)
        world.frame(0.008f);
    EXPECT_EQ(steps, 125);
    world.frame(1.0f); // capped at the maximum frame step of 0.2 s: 25 steps
    EXPECT_EQ(steps, 150);
    world.time().setTimeScale(0.0f);
    world.frame(0.1f);
    EXPECT_EQ(steps, 150);
}

TEST(Frame, RoutinesResumeOnLaterFramesAndEndOfFrameAfterTheAfterFrameStep) {
    std::vector<std::string> journal;
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>(journal);
    world.frame(0.0f);
    // Drops what the starting frame wrote, so the journal holds just the frames under test.
    journal.clear();
    w.startRoutine(w.frames());
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r0@0", "r1@1", "after@1", "end@1"}));
}

TEST(Frame, TimeScaleZeroHoldsGameWaitsAndDelayedCallsWhileRealWaitsGoOn) {
    std::vector<std::string> journal;
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>(journal);
    world.frame(0.0f);
    journal.clear();
    w.startRoutine(w.gameWait(0.5));
    w.startRoutine(w.realWait(0.5));
    w.invoke("later", 0.5f);
    world.time().setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        world.frame(0.1f);
    // The frozen frames are 1 to 10, and 0.5 s of real time is reached in the fifth.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "real@5"), 1);
    EXPECT_EQ(journal.size(), 11u) << "ten after-frames and the real-time wait";
    world.time().setTimeScale(1.0f);
    journal.clear();
    for (int i = 0; i < 6; ++i)
        world.frame(0.1f);
    // Game time starts again with frame 11, so 0.5 s of it is reached in frame 15. Had the frozen
    // second counted, both entries would have come before the clear.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "game@15"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "invoke@15"), journal.end());
}

TEST(Frame, ZeroDelayCallRunsOnTheNextFrameAndCancelStopsIt) {
    std::vector<std::string> journal;
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>(journal);
    world.frame(0.0f);
    journal.clear();
    w.invoke("later", 0.0f);
    EXPECT_TRUE(w.isInvoking("later"));
    // Even a zero delay waits for a frame, but a frame of no length is enough. The call comes
    // before the after-frame hook, so it is the first entry.
    world.frame(0.0f);
    EXPECT_EQ(journal.front(), "invoke@1");
    w.invoke("later", 1.0f);
    w.cancelInvoke();
    EXPECT_FALSE(w.isInvoking("later"));
    engine::LogCapture log;
    w.invoke("missing", 0.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "missing"));
}

TEST(Frame, DeactivatingAnObjectStopsItsRoutines) {
    std::vector<std::string> journal;
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>(journal);
    world.frame(0.0f);
    // The wait is shorter than one of the frames below, so a surviving routine would have written
    // its entry in the first of them. Switching the object back on does not revive it.
    w.startRoutine(w.gameWait(0.01));
    w.sceneObject().setActive(false);
    w.sceneObject().setActive(true);
    for (int i = 0; i < 3; ++i)
        world.frame(0.1f);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& s) { return s.starts_with("game"); }),
              0);
}

TEST(Frame, ARoutineThatStartsAnotherAndThenStopsItselfIsNotDestroyedUnderItself) {
    std::vector<std::string> journal;
    World world;
    struct Nesting : Component {
        std::vector<std::string>* journal = nullptr;
        Routine inner() {
            journal->push_back("inner");
            co_await engine::nextFrame();
            journal->push_back("inner again");
        }
        Routine outer() {
            startRoutine(inner());
            // The inner routine is suspended and can be stopped at once. The outer one is on the
            // call stack, so its state must stay alive until it next suspends; it therefore writes
            // one more entry and is not resumed after that.
            stopAllRoutines(); // the outer one is still running here
            journal->push_back("outer goes on");
            co_await engine::nextFrame();
            journal->push_back("never");
        }
    };
    auto& n = world.createObject("n").addComponent<Nesting>();
    n.journal = &journal;
    world.frame(0.0f);
    n.startRoutine(n.outer());
    world.frame(0.1f);
    // A second frame gives a routine that wrongly survived another chance to write.
    world.frame(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "outer goes on"}));
}
