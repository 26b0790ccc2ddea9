/*
 * Checks what the controller builder accepts and what it refuses. One test builds a valid
 * controller and inspects its states, bone slots and clip count; the others feed the builder
 * broken declarations and expect a null result with an error in the log that names the problem.
 * Declarations are only collected at first, and the verdict comes from build().
 */
#include "AnimTestRig.hpp"

#include "engine/core/Log.hpp"

#include <functional>
#include <gtest/gtest.h>

using animtest::turningClip;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerBuilder;
using engine::BlendTree;

namespace {

// Places the children at thresholds 0, 1, 2 and so on. Zero children gives an empty tree, which
// the refusal cases use.
std::shared_ptr<BlendTree> treeOver(std::vector<std::string> parameters, int children) {
    auto tree = std::make_shared<BlendTree>(std::move(parameters));
    for (int i = 0; i < children; ++i)
        tree->addChild(turningClip("child", 1.0f, true, 10.0f), static_cast<float>(i));
    return tree;
}

} // namespace

TEST(AnimatorControllerBuilder, BuildsAControllerWhoseFirstStateIsTheDefault) {
    AnimatorControllerBuilder b;
    b.addFloat("direction", 0.5f).addInteger("move", 0);
    b.addState("idle", turningClip("idle", 1.0f, true, 10.0f));
    b.addState("save", treeOver({"direction"}, 2));
    // The condition's value is a float even though "move" is an integer parameter.
    b.addTransition("idle", {.to = "save", .conditions = {{"move", AnimatorConditionMode::Equals, 1.0f}}});
    const auto controller = b.build();
    ASSERT_TRUE(controller);
    // defaultState() is an index into states(), not a name. No default was set here, so the first
    // state added must be chosen.
    EXPECT_EQ(controller->states()[static_cast<std::size_t>(controller->defaultState())].name, "idle");
    EXPECT_EQ(controller->bones().size(), 1u) << "Hips, animated by every clip, gets one slot";
    // The tree in "save" brings two clips and "idle" one, so the maximum is 2.
    EXPECT_EQ(controller->maxClipsPerState(), 2u);
}

// Each case pairs a piece of the expected error text with the declarations that cause it. The rest
// of each controller is kept valid, so that the named problem is the one being tested.
TEST(AnimatorControllerBuilder, RefusesControllersThatDoNotHoldTogether) {
    struct Case {
        const char* problem;
        std::function<void(AnimatorControllerBuilder&)> make;
    };
    const auto idle = [](AnimatorControllerBuilder& b) { b.addState("idle", turningClip("idle", 1.0f, true, 10.0f)); };
    const Case cases[] = {
        {"it has no state", [](AnimatorControllerBuilder& b) { b.addFloat("direction"); }},
        {"state \"idle\" is declared twice",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             idle(b);
         }},
        {"parameter \"move\" is declared twice",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             // The kinds differ, yet the name alone makes it a duplicate.
             b.addInteger("move").addFloat("move");
         }},
        {"leads to no state",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             // The exit time gives the transition a valid trigger, leaving the missing target as
             // its problem.
             b.addTransition("idle", {.to = "dive", .exitTime = 1.0f});
         }},
        {"starts from no state",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             b.addTransition("dive", {.to = "idle", .exitTime = 1.0f});
         }},
        {"tests an unknown parameter \"move\"",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             b.addAnyStateTransition({.to = "idle", .conditions = {{"move", AnimatorConditionMode::Less, 0.0f}}});
         }},
        {"tests the float parameter \"height\" for equality",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             // Equality is refused for floats only; the valid controller above uses Equals on an
             // integer.
             b.addFloat("height").addAnyStateTransition(
                 {.to = "idle", .conditions = {{"height", AnimatorConditionMode::Equals, 1.0f}}});
         }},
        {"has neither a condition nor an exit time",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             b.addTransition("idle", {.to = "idle"});
         }},
        {"has a negative duration",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             // With a target and an exit time in place, only the duration is wrong.
             b.addTransition("idle", {.to = "idle", .exitTime = 1.0f, .duration = -0.1f});
         }},
        {"needs a float parameter \"move\"",
         [](AnimatorControllerBuilder& b) { b.addInteger("move").addState("save", treeOver({"move"}, 2)); }},
        {"needs one to three parameters",
         [](AnimatorControllerBuilder& b) {
             // All four parameters exist and are floats, so their number is what gets refused.
             b.addFloat("a").addFloat("b").addFloat("c").addFloat("d").addState("save",
                                                                                treeOver({"a", "b", "c", "d"}, 2));
         }},
        {"has no child", [](AnimatorControllerBuilder& b) { b.addFloat("a").addState("save", treeOver({"a"}, 0)); }},
        {"has no positive length",
         [](AnimatorControllerBuilder& b) { b.addState("idle", turningClip("idle", 0.0f, true, 10.0f)); }},
        {"state \"idle\" has no clip",
         [](AnimatorControllerBuilder& b) { b.addState("idle", std::shared_ptr<engine::AnimationClip>()); }},
        {"has a negative speed",
         [](AnimatorControllerBuilder& b) { b.addState("idle", turningClip("idle", 1.0f, true, 10.0f), -1.0f); }},
        {"default state \"dive\" is not a state",
         [&](AnimatorControllerBuilder& b) {
             idle(b);
             b.setDefaultState("dive");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        AnimatorControllerBuilder b;
        c.make(b);
        // The capture starts after the declarations are made, so the error has to come from
        // build() itself.
        engine::LogCapture log;
        EXPECT_EQ(b.build(), nullptr);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.problem));
    }
}

// Two independent mistakes in one builder: build() must go on checking after the first and log
// both, so that one run shows all there is to mend.
TEST(AnimatorControllerBuilder, ReportsEveryProblemOfOneBuild) {
    AnimatorControllerBuilder b;
    b.addState("idle", turningClip("idle", 1.0f, true, 10.0f));
    b.addTransition("idle", {.to = "dive", .exitTime = 1.0f});
    // No state is named "stand", and "dive" above is missing as well.
    b.setDefaultState("stand");
    engine::LogCapture log;
    EXPECT_EQ(b.build(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "leads to no state"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "default state \"stand\""));
}
