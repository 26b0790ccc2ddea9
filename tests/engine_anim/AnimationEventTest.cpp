/*
 * Checks when clip events reach a component on the animator's object. Each test puts events into a
 * clip, starts it through useClip, steps the world and reads the receiver's call counts. The cases
 * cover loops, frame boundaries, held ends, blend trees, stopped time and events without a
 * receiver.
 */
#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>
#include <map>

using animtest::AnimTestRig;
using animtest::turningClip;
using engine::AnimatorControllerBuilder;

namespace {

struct Receiver : engine::Component {
    std::map<std::string, int> calls;
    Receiver() {
        // The lambda copies the pointer, not the loop variable, and the pointer names a string
        // literal, so it stays valid after the constructor returns.
        for (const char* name : {"onStep", "onLoop", "onAnimEnd_Idle"})
            exposeMethod(name, [this, name] { ++calls[name]; });
    }
};

struct EventTest : ::testing::Test {
    AnimTestRig rig;
    Receiver& receiver = rig.root.addComponent<Receiver>();

    void useClip(std::shared_ptr<engine::AnimationClip> clip) {
        AnimatorControllerBuilder b;
        b.addState("idle", std::move(clip));
        rig.animator.setController(b.build());
        // A zero-length frame first, so the steps a test counts begin at clip time 0.
        rig.world.frame(0.0f);
    }
};

} // namespace

TEST_F(EventTest, LoopingClipSendsEachEventOncePerCrossingIncludingTheStart) {
    auto clip = turningClip("idle", 1.0f, true, 30.0f);
    clip->addEvent(0.5f, "onStep");
    clip->addEvent(0.0f, "onLoop");
    useClip(clip);
    // Reaches 2.8 s: onStep falls at 0.5, 1.5 and 2.5.
    rig.frames(40, 0.07f); // 2.8 s
    EXPECT_EQ(receiver.calls["onStep"], 3);
    EXPECT_EQ(receiver.calls["onLoop"], 3) << "at 0 (the start), 1 and 2";
}

TEST_F(EventTest, OneLongFrameOverSeveralLoopsSendsOncePerLoop) {
    auto clip = turningClip("idle", 0.1f, true, 30.0f);
    clip->addEvent(0.05f, "onStep");
    useClip(clip);
    // One frame covers two loops of 0.1 s, with the event at 0.05 and 0.15 s.
    rig.frames(1, 0.2f);
    EXPECT_EQ(receiver.calls["onStep"], 2);
}

TEST_F(EventTest, EventsOnFrameBoundariesAndAtTheEndOfAOneShotClipSendOnce) {
    auto clip = turningClip("idle", 0.5f, false, 30.0f);
    clip->addEvent(0.25f, "onStep");
    clip->addEvent(0.5f, "onAnimEnd_Idle");
    useClip(clip);
    rig.frames(30, 0.05f);
    EXPECT_EQ(receiver.calls["onStep"], 1);
    EXPECT_EQ(receiver.calls["onAnimEnd_Idle"], 1) << "the held end is not crossed again";
    // 0.6 of 0.5 s is 0.3 s, beyond the event at 0.25 s; the 0.25 s that follow pass the end
    // again.
    rig.animator.play("idle", 0.6f); // past the step
    rig.frames(5, 0.05f);
    EXPECT_EQ(receiver.calls["onStep"], 1);
    EXPECT_EQ(receiver.calls["onAnimEnd_Idle"], 2) << "replaying crosses the end again";
}

TEST_F(EventTest, BlendTreeSendsItsHeaviestChildsEventsOnly) {
    auto tree = std::make_shared<engine::BlendTree>(std::vector<std::string>{"distance"});
    for (float threshold : {0.0f, 1.0f}) {
        auto child = turningClip("child", 1.0f, true, 30.0f);
        child->addEvent(0.5f, "onStep");
        tree->addChild(child, threshold);
    }
    AnimatorControllerBuilder b;
    // At 0.4 the children weigh 0.6 and 0.4. Both carry onStep at the same time, so a count of 2
    // would mean the lighter one sent too.
    b.addFloat("distance", 0.4f).addState("save", tree);
    rig.animator.setController(b.build());
    rig.world.frame(0.0f);
    rig.frames(10, 0.1f);
    EXPECT_EQ(receiver.calls["onStep"], 1);
}

TEST_F(EventTest, AnEventNobodyReceivesIsReportedAndStoppedClocksSendNothing) {
    auto clip = turningClip("idle", 1.0f, true, 30.0f);
    clip->addEvent(0.3f, "onNothing");
    clip->addEvent(0.6f, "onStep");
    useClip(clip);
    rig.world.time().setTimeScale(0.0f);
    rig.frames(20, 0.1f);
    EXPECT_EQ(receiver.calls["onStep"], 0);
    rig.world.time().setTimeScale(1.0f);
    engine::LogCapture log;
    // 0.7 s of running time passes both events, at 0.3 and 0.6 s.
    rig.frames(7, 0.1f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"onNothing\" has no receiver"));
    EXPECT_EQ(receiver.calls["onStep"], 1);
}
