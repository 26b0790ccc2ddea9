/*
 * Drives tweens through whole world frames and checks the values, end states and completion calls
 * they produce. Most tests start tweens on the fixture's service, run a counted number of frames
 * and compare the result with a hand-computed time, so the frame counts and durations belong
 * together. The cases cover easing, delay, time scale, paths, loops and restarts, and then what
 * happens when a callback kills a tween or its target is destroyed. The path class is also tested
 * alone, since the curved moves rely on its even speed. The last two tests compare heap allocation
 * counts before and after a stretch of work.
 */
#include "engine/tween/TweenService.hpp"
#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/CatmullRomPath.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace {

using engine::CatmullRomPath;
using engine::EaseType;
using engine::LoopType;
using engine::SceneObject;
using engine::TweenHandle;
using engine::TweenService;
using engine::TweenSpace;
using engine::World;

// Binary fractions, so that game time adds up exactly and tweens end on a known frame.
constexpr float kStep = 0.125f;

class TweenTest : public ::testing::Test {
protected:
    // Advances the whole world rather than the service alone, so time scale and the delayed
    // removal of destroyed objects take part as well.
    void run(int frames, float step = kStep) {
        for (int i = 0; i < frames; ++i)
            world.frame(step);
    }

    // Must be declared before the reference below, which is initialised from it.
    World world;
    TweenService& tweens = world.service<TweenService>();
};

float distance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b);
}
// 0 for equal rotations, whichever sign the quaternions carry.
float rotationGap(glm::quat a, glm::quat b) {
    // For unit quaternions the absolute dot product is the cosine of half the angle between the
    // rotations, so a gap of 1e-6 is about 0.16 degrees.
    return 1.0f - std::abs(glm::dot(a, b));
}

struct ValueCase {
    const char* name;
    EaseType ease;
    float (*curve)(float); // the textbook curve on [0, 1]
    float from;
    float to;
    // The duration is 0.5 s, so four steps of 0.15 s reach 0.6 s.
    float step; // 0.15 does not divide the duration: the last step overshoots and is clamped
};

const ValueCase valueCases[] = {
    {"CubicIn", EaseType::CubicIn, [](float p) { return p * p * p; }, 0.5f, 1.0f, kStep},
    {"CubicOut", EaseType::CubicOut, [](float p) { return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p); }, 1.0f, 0.0f,
     kStep},
    {"LinearOvershoot", EaseType::Linear, [](float p) { return p; }, 50.0f / 255.0f, 0.0f, 0.15f},
    {"QuadInOutOvershoot", EaseType::QuadInOut,
     [](float p) { return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p); }, -2.0f, 7.0f, 0.15f},
};

TEST_F(TweenTest, ValueStepsFollowTheEasingAndEndExactlyWithOneCompletion) {
    const float duration = 0.5f;
    for (const ValueCase& c : valueCases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values;
        int completions = 0;
        // The callbacks capture locals of this loop pass by reference, which works because the
        // tween has ended before the pass does.
        tweens.value(nullptr, c.from, c.to, duration, [&](float v) { values.push_back(v); },
                     {.ease = c.ease, .onComplete = [&] { ++completions; }});
        // Both step sizes give four frames: 0.5 / 0.125 is 4, and 0.5 / 0.15 = 3.33 is rounded up.
        const int frames = static_cast<int>(std::ceil(duration / c.step));
        run(frames - 1, c.step);
        EXPECT_EQ(completions, 0);
        run(1, c.step);
        EXPECT_EQ(completions, 1);
        // Further frames must bring neither a second completion nor another value; the size check
        // below covers the values.
        run(4, c.step);
        EXPECT_EQ(completions, 1);

        ASSERT_EQ(values.size(), static_cast<std::size_t>(frames));
        // The last frame is left out because its unclamped progress can pass 1, as in 4 * 0.15 /
        // 0.5 = 1.2, where the textbook curve no longer applies.
        for (int k = 0; k + 1 < frames; ++k) {
            const float p = static_cast<float>(k + 1) * c.step / duration;
            EXPECT_NEAR(values[static_cast<std::size_t>(k)], c.from + (c.to - c.from) * c.curve(p), 1e-5f) << k;
        }
        // The end must be the given value itself, not a rounded from + (to - from).
        EXPECT_EQ(values.back(), c.to);
    }
}

// The goal icon: grows while it fades in and out through a chained value tween, then hides.
TEST_F(TweenTest, CompletionCallbacksChainTweensAndHideTheIcon) {
    SceneObject& icon = world.createObject("GoalSuccess");
    SceneObject& judge = world.createObject("GoalDetermine");
    icon.setLocalScale({0.6f, 0.6f, 1.0f});
    std::vector<float> alpha;
    auto onUpdateColor = [&](float v) { alpha.push_back(v); };

    tweens.scale(icon, {0.9f, 0.9f, 1.0f}, 1.0f, {.onComplete = [&] { icon.setActive(false); }});
    // The fade-out starts inside the fade-in's completion, so it begins on the frame where the
    // fade-in ends.
    tweens.value(&judge, 0.5f, 1.0f, 0.5f, onUpdateColor, {.ease = EaseType::CubicIn, .onComplete = [&] {
                                                               tweens.value(&judge, 1.0f, 0.0f, 0.5f, onUpdateColor,
                                                                            {.ease = EaseType::CubicOut});
                                                           }});

    run(4); // 0.5 s
    // Half of the growth from 0.6 to 0.9 is 0.6 + 0.15 = 0.75.
    EXPECT_NEAR(icon.localScale().x, 0.75f, 1e-6f);
    EXPECT_EQ(icon.localScale().z, 1.0f);
    // Four values for four frames: the fade-out that was just started does not report before the
    // next frame.
    ASSERT_EQ(alpha.size(), 4u);
    EXPECT_EQ(alpha.back(), 1.0f);

    run(3);
    EXPECT_TRUE(icon.activeSelf());
    run(1); // 1.0 s: both the fade-out and the growth end on this frame
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_EQ(icon.localScale(), glm::vec3(0.9f, 0.9f, 1.0f));
    ASSERT_EQ(alpha.size(), 8u);
    // The fade-out's first step has progress 0.25, where CubicOut gives 1 - 0.75^3 = 0.578,
    // leaving an alpha of about 0.422.
    EXPECT_NEAR(alpha[4], 1.0f - (1.0f - std::pow(0.75f, 3.0f)), 1e-6f);
    EXPECT_EQ(alpha.back(), 0.0f);
}

TEST_F(TweenTest, DelayHoldsTheTweenThenPlaysTheRestOfTheStep) {
    std::vector<float> values;
    int completions = 0;
    const TweenHandle handle = tweens.value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); },
                                            {.delay = 0.3f, .onComplete = [&] { ++completions; }});
    run(2); // 0.25 s
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(tweens.isActive(handle));
    run(1); // 0.375 s: 0.075 s into the tween
    ASSERT_EQ(values.size(), 1u);
    // The part of the step left after the delay counts: 0.375 - 0.3 = 0.075 s of 0.5 s is 0.15.
    // Beginning at the next frame boundary instead would make a delayed tween late by up to one
    // frame.
    EXPECT_NEAR(values[0], 0.15f, 1e-5f);
    run(3); // 0.75 s
    EXPECT_EQ(completions, 0);
    // Delay and duration add up to 0.8 s, which falls between the sixth frame at 0.75 s and the
    // seventh at 0.875 s.
    run(1); // 0.875 s, past 0.8 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweensAndSlowMotionSlowsThem) {
    SceneObject& ball = world.createObject("ball");
    int completions = 0;
    int updates = 0;
    tweens.move(ball, {4.0f, 0.0f, 0.0f}, 1.0f, {.onComplete = [&] { ++completions; }});
    tweens.value(nullptr, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; });
    run(4);
    EXPECT_FLOAT_EQ(ball.position().x, 2.0f);

    world.time().setTimeScale(0.0f);
    run(20);
    EXPECT_FLOAT_EQ(ball.position().x, 2.0f);
    EXPECT_EQ(completions, 0);
    // A held tween does not repeat its last value: the update callback ran for the first four
    // frames and for none of the twenty frozen ones.
    EXPECT_EQ(updates, 4);

    world.time().setTimeScale(0.5f);
    run(1);
    // At half speed a frame is worth 0.0625 s, so x grows by 4 * 0.0625 = 0.25. Eight such frames
    // make up the missing 0.5 s.
    EXPECT_FLOAT_EQ(ball.position().x, 2.25f);
    run(7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ball.position(), glm::vec3(4.0f, 0.0f, 0.0f));
}

// The camera's kick move: 3 s, linear, removed when complete.
TEST_F(TweenTest, PositionTweenArrivesAfterThreeSecondsAndCompletesOnce) {
    SceneObject& camera = world.createObject("Main Camera");
    camera.setPosition({0.0f, 1.7f, -25.0f});
    const glm::vec3 destination{0.0f, 5.0f, -16.0f};
    int completions = 0;
    const TweenHandle handle = tweens.move(camera, destination, 3.0f, {.onComplete = [&] { ++completions; }});

    run(23); // 2.875 s
    EXPECT_EQ(completions, 0);
    // With one frame of 24 to go, about 0.4 of the 9.6 units remain, so the tween has not snapped
    // to its end early.
    EXPECT_GT(distance(camera.position(), destination), 0.1f);
    EXPECT_TRUE(tweens.isActive(handle));
    run(1); // 3 s
    EXPECT_EQ(camera.position(), destination);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.isActive(handle));

    tweens.kill(handle); // finished: nothing to do
    // Moving the camera by hand shows that the finished tween has stopped writing the position;
    // otherwise the next frames would put it back at the destination.
    camera.setPosition({1.0f, 1.0f, 1.0f});
    run(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(camera.position(), glm::vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(TweenTest, PositionTweensMoveInWorldOrParentSpace) {
    SceneObject& parent = world.createObject("rig");
    // The offset, turn and scale make the same numbers mean different places in world and parent
    // space, so mixing up the two spaces cannot pass.
    parent.setPosition({10.0f, 0.0f, 0.0f});
    parent.setEulerAngles({0.0f, 90.0f, 0.0f});
    parent.setLocalScale(glm::vec3(2.0f));
    SceneObject& inWorld = world.createObject("a", &parent);
    SceneObject& inParent = world.createObject("b", &parent);
    const glm::vec3 goal{1.0f, 2.0f, 3.0f};

    tweens.move(inWorld, goal, 1.0f);
    tweens.move(inParent, goal, 1.0f, {}, TweenSpace::Local);
    run(8);
    // The world goal has to be converted through the parent, so it is compared with a tolerance,
    // while the local goal must arrive unchanged.
    EXPECT_LT(distance(inWorld.position(), goal), 1e-5f);
    EXPECT_EQ(inParent.localPosition(), goal);
    EXPECT_LT(distance(inParent.position(), parent.transformPoint(goal)), 1e-5f);
}

// The camera's fly-in shape, made symmetric so that the middle point is half-way along the path.
TEST_F(TweenTest, CurvedPathPassesThroughTheMiddlePointAndEndsTurnedAtTheLast) {
    SceneObject& camera = world.createObject("Main Camera");
    const glm::vec3 a{-4.0f, 1.0f, 0.0f}, b{0.0f, 4.0f, 0.0f}, c{4.0f, 1.0f, 0.0f};
    const glm::quat start = engine::quatFromEuler({0.0f, -30.0f, 0.0f});
    const glm::quat target = engine::quatFromEuler({6.0f, 120.0f, 0.0f});
    camera.setRotation(start);
    int completions = 0;
    // The path starts at its own first point, not where the camera stands, so the camera's
    // position is not set beforehand.
    tweens.movePath(camera, {a, b, c}, target, 2.0f, {.onComplete = [&] { ++completions; }});

    run(8); // 1 s: half-way along
    EXPECT_LT(distance(camera.position(), b), 1e-4f);
    // The rotation is blended by the same progress as the position, from the rotation held at the
    // start to the target.
    EXPECT_LT(rotationGap(camera.rotation(), glm::slerp(start, target, 0.5f)), 1e-6f);
    EXPECT_EQ(completions, 0);
    run(8);
    EXPECT_EQ(camera.position(), c);
    EXPECT_LT(rotationGap(camera.rotation(), target), 1e-6f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CurvedPathEasesTheDistanceAlongThePath) {
    SceneObject& camera = world.createObject("Main Camera");
    const std::vector<glm::vec3> points{{0.0f, 1.5f, -60.0f}, {-3.0f, 6.0f, -40.0f}, {-6.0f, 1.7f, -20.0f}};
    tweens.movePath(camera, points, 6.0f, {.ease = EaseType::QuadInOut});
    // An independent path over the same points gives the expected positions, so this test checks
    // the easing and the path tests check the shape.
    const CatmullRomPath path(points);

    run(12); // 1.5 s: a quarter of the time, an eighth of the way
    // QuadInOut at a quarter is 2 * 0.25^2 = 0.125, and by symmetry 0.875 at three quarters.
    EXPECT_LT(distance(camera.position(), path.pointAt(0.125f)), 1e-4f);
    run(24); // 4.5 s: three quarters of the time, seven eighths of the way
    EXPECT_LT(distance(camera.position(), path.pointAt(0.875f)), 1e-4f);
    run(12);
    EXPECT_EQ(camera.position(), points.back());
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtAnEvenSpeed) {
    // A sharp turn, a repeated point and uneven spacing.
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-5, 2, 3}, {-5.2f, 2, 3}};
    const CatmullRomPath path(points);
    EXPECT_EQ(path.pointAt(0.0f), points.front());
    EXPECT_EQ(path.pointAt(1.0f), points.back());

    // Holds the smallest distance seen so far from each point to the sampled curve.
    std::vector<float> nearest(points.size(), 1e9f);
    for (int i = 0; i <= 100000; ++i) {
        const glm::vec3 p = path.pointAt(static_cast<float>(i) / 100000.0f);
        for (std::size_t k = 0; k < points.size(); ++k)
            nearest[k] = std::min(nearest[k], distance(p, points[k]));
    }
    // The straight lines between the points already add up to about 9.9 units, so samples lie
    // roughly 1e-4 apart and the 1e-3 limit leaves room for the spacing.
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_LT(nearest[k], 1e-3f) << k;

    // Equal steps of the parameter cover equal distances, also along the short last stretch.
    constexpr int steps = 1000;
    // The 2 percent allowance covers the chord between two samples being shorter than the curve,
    // above all at the sharp turn. The last stretch of 0.2 units still gets about twenty steps.
    const float expected = path.length() / steps;
    glm::vec3 previous = path.pointAt(0.0f);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec3 p = path.pointAt(static_cast<float>(i) / steps);
        EXPECT_NEAR(distance(p, previous), expected, 0.02f * expected) << i;
        previous = p;
    }
}

TEST(CatmullRomPathTest, SinglePointAndEmptyPaths) {
    // Two equal points make a path of length zero, which must still give its position rather than
    // divide by that length.
    const CatmullRomPath single(std::vector<glm::vec3>{{1, 2, 3}, {1, 2, 3}});
    EXPECT_FALSE(single.empty());
    EXPECT_EQ(single.pointAt(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(single.length(), 0.0f);
    EXPECT_TRUE(CatmullRomPath(std::vector<glm::vec3>{}).empty());
}

TEST_F(TweenTest, CallbacksMayKillTweensTheirOwnIncluded) {
    std::vector<float> selfKilled, victim, survivor;
    int completions = 0;
    auto count = [&] { ++completions; };
    // Declared before the callbacks that capture them by reference. They can be filled in later
    // because a callback first runs on a frame, after value() has returned its handle.
    TweenHandle self, other;
    self = tweens.value(nullptr, 0.0f, 1.0f, 1.0f,
                        [&](float v) {
                            selfKilled.push_back(v);
                            if (selfKilled.size() == 2) tweens.kill(self);
                        },
                        {.onComplete = count});
    // Killed on the third frame by a tween advanced before it.
    tweens.value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) {
        survivor.push_back(v);
        // The victim was started later and is advanced later in the same frame, so a kill on the
        // third frame takes effect before its third value and leaves it with two.
        if (survivor.size() == 3) tweens.kill(other);
    });
    other = tweens.value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { victim.push_back(v); }, {.onComplete = count});

    run(8);
    EXPECT_EQ(selfKilled.size(), 2u);
    EXPECT_EQ(victim.size(), 2u);
    EXPECT_EQ(survivor.size(), 8u);
    EXPECT_EQ(survivor.back(), 1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tweens.isActive(self));
    EXPECT_FALSE(tweens.isActive(other));
    tweens.kill(self);
    // A handle killed before and a handle that never named a tween are both accepted without
    // effect.
    tweens.kill(TweenHandle{});
}

TEST_F(TweenTest, CompletionMayKillItselfAndStartItsSuccessor) {
    TweenHandle first, second;
    int secondCompletions = 0;
    // The update callback may be null, which makes the tween a plain timer.
    first = tweens.value(nullptr, 0.0f, 1.0f, 0.25f, nullptr, {.onComplete = [&] {
                             // Kills the tween whose completion is running. The callback goes on
                             // to use its captures after this line, so it must stay alive until it
                             // returns.
                             tweens.kill(first);
                             second = tweens.value(nullptr, 0.0f, 1.0f, 0.25f, nullptr,
                                                   {.onComplete = [&] { ++secondCompletions; }});
                         }});
    run(2);
    EXPECT_FALSE(tweens.isActive(first));
    // The successor has its full 0.25 s ahead although it was started during a frame, so it needs
    // two more frames to complete.
    EXPECT_TRUE(tweens.isActive(second));
    run(2);
    EXPECT_EQ(secondCompletions, 1);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutCallbacks) {
    SceneObject& ball = world.createObject("ball");
    int calls = 0;
    const TweenHandle moving = tweens.move(ball, {0, 0, 10}, 1.0f, {.onComplete = [&] { ++calls; }});
    const TweenHandle owned =
        tweens.value(&ball, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; }, {.onComplete = [&] { ++calls; }});
    run(2);
    // Drops the updates of the first two frames, so that only calls made after the destruction are
    // counted.
    calls = 0;

    world.destroy(ball);
    // The handles end at once, although the object itself stays until the end of the next frame.
    EXPECT_FALSE(tweens.isActive(moving));
    EXPECT_FALSE(tweens.isActive(owned));
    run(10); // the object goes away at the end of the first of these frames
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DestroyingTheTargetInTheLastStepSkipsTheCompletion) {
    SceneObject& icon = world.createObject("icon");
    int completions = 0;
    tweens.value(&icon, 0.0f, 1.0f, 0.25f,
                 [&](float v) {
                     // The exact comparison is reliable because the last update delivers the end
                     // value itself. The target is thus destroyed between the final update and the
                     // completion that would follow it.
                     if (v == 1.0f) icon.destroy();
                 },
                 {.onComplete = [&] { ++completions; }});
    run(4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillAllStopsEveryTweenOfOneObjectOnly) {
    SceneObject& camera = world.createObject("camera");
    SceneObject& other = world.createObject("other");
    const TweenHandle move = tweens.move(camera, {0, 5, 0}, 1.0f);
    // A value tween belongs to the object passed as its first argument, which is how killAll finds
    // it although it changes nothing on the camera.
    const TweenHandle fade = tweens.value(&camera, 0.0f, 1.0f, 1.0f, nullptr);
    const TweenHandle grow = tweens.scale(other, glm::vec3(2.0f), 1.0f);
    run(4);
    EXPECT_TRUE(tweens.isActive(grow));
    tweens.killAll(camera);
    const glm::vec3 stoppedAt = camera.position();
    run(4);
    EXPECT_FALSE(tweens.isActive(move));
    EXPECT_FALSE(tweens.isActive(fade));
    EXPECT_EQ(camera.position(), stoppedAt);
    // The other object's tween ran on through the kill and reached its end after 1 s.
    EXPECT_EQ(other.localScale(), glm::vec3(2.0f));
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> values; // linear 0 to 1 over 0.25 s, sampled every 0.125 s
};

TEST_F(TweenTest, LoopsPlayTheirCountThenCompleteOnce) {
    const LoopCase cases[] = {
        {"Restart3", LoopType::Restart, 3, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {"PingPong2", LoopType::PingPong, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
        {"PingPong3", LoopType::PingPong, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {"ZeroMeansOnce", LoopType::Restart, 0, {0.5f, 1.0f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values;
        std::vector<std::size_t> completedAfter;
        tweens.value(
            nullptr, 0.0f, 1.0f, 0.25f, [&](float v) { values.push_back(v); },
            {.loops = c.loops, .loopType = c.type, .onComplete = [&] { completedAfter.push_back(values.size()); }});
        // Two frames per loop give the listed values; the three extra frames would reveal a loop
        // too many.
        run(static_cast<int>(c.values.size()) + 3);
        EXPECT_EQ(values, c.values);
        // One entry equal to the number of values proves both a single completion and that it came
        // after the last update.
        EXPECT_EQ(completedAfter, std::vector<std::size_t>{c.values.size()});
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    SceneObject& effect = world.createObject("effectTop");
    int completions = 0;
    const TweenHandle flash =
        tweens.scale(effect, glm::vec3(2.0f), 0.25f,
                     {.loops = -1, .loopType = LoopType::PingPong, .onComplete = [&] { ++completions; }});
    // A there-and-back pair takes four frames, so 400 frames end at the starting scale of 1 and
    // the last one is half-way to 2.
    run(401); // 100 there-and-back loops and half a loop
    EXPECT_TRUE(tweens.isActive(flash));
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(effect.localScale().x, 1.5f);
    tweens.kill(flash);
    run(3);
    // A kill leaves the object where it was, neither completing the move nor going back.
    EXPECT_FLOAT_EQ(effect.localScale().x, 1.5f);
    EXPECT_FALSE(tweens.isActive(flash));
}

TEST_F(TweenTest, OneLongStepRunsThroughSeveralLoops) {
    std::vector<float> values;
    int completions = 0;
    tweens.value(nullptr, 3.0f, 4.0f, 0.0625f, [&](float v) { values.push_back(v); },
                 {.loops = 3, .onComplete = [&] { ++completions; }});
    run(1, 0.2f); // the 0.1875 s of all three loops
    // One frame gives one update however many loops it spans: the values in between are skipped
    // and only the final 4 is reported.
    EXPECT_EQ(values, std::vector<float>{4.0f});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenHoldsItsEndUntilRestarted) {
    SceneObject& icon = world.createObject("icon");
    int completions = 0;
    const TweenHandle grow =
        tweens.scale(icon, glm::vec3(3.0f), 0.25f,
                     {.delay = 0.25f, .removeOnComplete = false, .onComplete = [&] { ++completions; }});
    run(4);
    EXPECT_EQ(completions, 1);
    // Without removal on completion the handle stays valid, yet the finished tween writes no more,
    // so the scale set by hand is kept.
    EXPECT_TRUE(tweens.isActive(grow));
    icon.setLocalScale(glm::vec3(5.0f));
    run(2);
    EXPECT_EQ(icon.localScale(), glm::vec3(5.0f));

    tweens.restart(grow); // from the scale it started at, after the delay again
    run(3);
    // Two frames of delay and one of growth are half-way from 1 to 3. Starting from the current 5
    // would give 4 here.
    EXPECT_EQ(icon.localScale(), glm::vec3(2.0f));
    run(1);
    EXPECT_EQ(icon.localScale(), glm::vec3(3.0f));
    EXPECT_EQ(completions, 2);
    tweens.kill(grow);
    EXPECT_FALSE(tweens.isActive(grow));
}

TEST_F(TweenTest, AdvancingRunningTweensAllocatesNothing) {
    SceneObject& camera = world.createObject("camera");
    SceneObject& icon = world.createObject("icon");
    float last = 0.0f;
    tweens.value(&icon, 0.0f, 1.0f, 10.0f, [&last](float v) { last = v; }, {.ease = EaseType::CubicIn});
    tweens.movePath(camera, {{0, 0, 0}, {1, 2, 3}, {4, 0, 1}}, glm::quat(0.0f, 0.0f, 1.0f, 0.0f), 10.0f,
                    {.ease = EaseType::QuadInOut});
    tweens.scale(icon, glm::vec3(2.0f), 0.5f, {.delay = 0.05f, .loops = -1, .loopType = LoopType::PingPong});
    tweens.move(icon, {1, 1, 1}, 0.3f, {.onComplete = [&last] { last = -1.0f; }});

    // Counted from here because starting tweens may allocate; only advancing them must not.
    const long before = testsupport::allocationCount();
    for (int i = 0; i < 50; ++i)
        tweens.animate(0.01f);
    EXPECT_EQ(testsupport::allocationCount() - before, 0);
    // The move's completion set this to -1 after 0.3 s, so a positive value shows that the value
    // tween kept running afterwards.
    EXPECT_GT(last, 0.0f);
}

TEST_F(TweenTest, TweensStartedAfterOthersEndedReuseTheirStorage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer tween storage goes back to the heap";
#endif
    SceneObject& icon = world.createObject("icon");
    float last = 0.0f;
    int completions = 0;
    // A verdict's worth: a scale with a completion and two value tweens, ended by time or killed.
    auto verdict = [&] {
        icon.setLocalScale(glm::vec3(1.0f));
        tweens.scale(icon, glm::vec3(0.9f), 0.1f, {.onComplete = [&completions] { ++completions; }});
        tweens.value(&icon, 0.5f, 1.0f, 0.05f, [&last](float v) { last = v; });
        const TweenHandle flash = tweens.value(&icon, 1.0f, 0.0f, 1.0f, [&last](float v) { last = v; });
        // Ten frames are 1.25 s, longer than the longest tween here, so no round begins with
        // tweens left from the one before.
        run(10);
        tweens.kill(flash);
    };
    // The first round lets the storage grow to the size it needs; the twenty that follow must
    // manage with it.
    verdict();
    const long before = testsupport::allocationCount();
    for (int i = 0; i < 20; ++i)
        verdict();
    EXPECT_EQ(testsupport::allocationCount() - before, 0);
    EXPECT_EQ(completions, 21);
    EXPECT_EQ(icon.localScale(), glm::vec3(0.9f));
}

} // namespace
