/*
 * Runs whole JSON scenarios of computer kicks through the scenario runner and reads back what it
 * returns: trace lines when the run took place, or a message when the scenario was refused. The
 * scripts share one order: the kick is handed to the computer and the ball is placed on frame 1,
 * then the shot is called on frame 2. The tests cover a normal kick and its repeatability, refused
 * arguments, extreme spots, and the goal line from which no computer shot starts.
 */
#include "tests/support/scenario/SceneSession.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = testsupport::TraceLines;
using testsupport::linesOf;
using testsupport::runScenario;

// A computer kick from 20 m, played to the verdict.
std::string computerKick(const std::string& shootArgs, const std::string& extra = "") {
    // Both parameters are spliced into the middle of the JSON, so a non-empty one must begin with
    // its own comma: `extra` adds top-level keys, `shootArgs` adds keys to the shoot call. That
    // call is the third script entry, which is why error messages name it script[2].
    return R"({"scene": "swipe", "seed": 5, "frames": 400, "until": "GoalDetermine.EventFinishShoot")" + extra +
           R"(, "script": [
        {"frame": 1, "call": "ShootAI.willBeShootByUser", "args": [false]},
        {"frame": 1, "call": "TurnReset.newTurn", "args": [-4, -20]},
        {"frame": 2, "call": "ShootAI.shoot")" +
           shootArgs + R"(}]})";
}

} // namespace

TEST(StrikerScenario, AComputerKickIsCalledTracedAndJudgedOnce) {
    // The shot is called once with a side and two numbers and once with no arguments; both forms
    // must leave the same events in the trace.
    for (const std::string args : {R"(, "args": ["Right", 0.5, 1])", ""}) {
        const auto result =
            runScenario(computerKick(args, R"(, "set": {"ShootAI._difficulty": 1, "ShootAI._curveLevel": 1})"));
        // The message after << is evaluated only when the assertion fails, so
        // std::get<std::string> is reached only when the result does hold a string.
        ASSERT_TRUE(std::holds_alternative<Lines>(result)) << std::get<std::string>(result);
        const Lines& lines = std::get<Lines>(result);
        const auto bends = linesOf(lines, "ShootAI.EventChangeCurveRange");
        ASSERT_EQ(bends.size(), 1u) << args;
        EXPECT_EQ(bends[0]["frame"], 2);
        // Curve level 1: at least 95 % of a limit, which is never below 3.5 x 0.4.
        EXPECT_GE(std::abs(bends[0]["value"].get<double>()), 0.95 * 1.4) << args;
        EXPECT_EQ(linesOf(lines, "Shoot.EventShoot").size(), 1u) << args;
        EXPECT_EQ(linesOf(lines, "GoalDetermine.EventFinishShoot").size(), 1u) << args;
        // The ball really flew: it ends at the goal.
        EXPECT_GT(lines.back()["ball"]["position"][2].get<double>(), -1.0) << args;
    }
    // Seeded, a computer kick repeats exactly.
    EXPECT_EQ(std::get<Lines>(runScenario(computerKick(R"(, "args": ["Both", 0.3, 0.6])"))),
              std::get<Lines>(runScenario(computerKick(R"(, "args": ["Both", 0.3, 0.6])"))));
}

TEST(StrikerScenario, BadStrikerCallsAndValuesAreRefusedBeforeTheRun) {
    // Each scenario is paired with a part of the message it must be refused with. The cases cover
    // an unknown side, numbers outside 0 to 1 in a call and in "set", a wrong argument count, and
    // a number where a boolean is wanted.
    const std::pair<std::string, const char*> cases[] = {
        {computerKick(R"(, "args": ["Up", 0.5, 0.5])"),
         "script[2].args[0]: expected a side, \"Left\", \"Right\" or \"Both\", got \"Up\""},
        {computerKick(R"(, "args": ["Left", 1.5, 0.5])"), "script[2].args[1]: expected a number 0–1, got 1.5"},
        {computerKick(R"(, "args": ["Left", 0.5])"), "ShootAI.shoot takes 0 or 3 arguments, got 2"},
        {computerKick("", R"(, "set": {"ShootAI._difficulty": -0.1})"), "expected a number 0–1, got -0.1"},
        {R"({"scene": "swipe", "frames": 3, "script": [
            {"frame": 1, "call": "ShootAI.willBeShootByUser", "args": [1]}]})",
         "script[0].args[0]: expected true or false, got 1"},
    };
    for (const auto& [text, expected] : cases) {
        const auto result = runScenario(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << expected;
        // A substring search, so the runner may put more text around the expected part.
        EXPECT_NE(std::get<std::string>(result).find(expected), std::string::npos)
            << expected << "\n -> " << std::get<std::string>(result);
    }
}

TEST(StrikerScenario, ComputerKicksFromAnySpotTheRunnerAcceptsStayFinite) {
    // Spots at the edges of what a new turn takes, inside the control limit, behind the goal.
    const char* spots[] = {"[0, -1]", "[0, 5]", "[10000, -10000]", "[-10000, 10000]", "[0, -0.01]", "[3, -3]"};
    for (const char* spot : spots) {
        // Six spots with three limits make 18 runs. No "until" is given, so a verdict does not cut
        // the 200 frames short.
        for (const char* limit : {"0", "10000", "-10000"}) {
            const std::string text =
                std::string(R"({"scene": "swipe", "frames": 200, "set": {"Shoot._ballControlLimit": )") + limit +
                R"(}, "script": [
                {"frame": 1, "call": "ShootAI.willBeShootByUser", "args": [false]},
                {"frame": 1, "call": "TurnReset.newTurn", "args": )" +
                spot + R"(},
                {"frame": 2, "call": "ShootAI.shoot", "args": ["Both", 1, 1]}]})";
            const auto result = runScenario(text);
            ASSERT_TRUE(std::holds_alternative<Lines>(result)) << std::get<std::string>(result);
            const auto& end = std::get<Lines>(result).back();
            // isfinite is false for NaN as well as for infinity, so a division by zero on the way
            // to the kick would show in one of these components.
            for (const char* part : {"position", "velocity"})
                for (const auto& v : end["ball"][part])
                    EXPECT_TRUE(std::isfinite(v.get<double>())) << spot << " limit " << limit << " " << part;
        }
    }
}

TEST(StrikerScenario, NoComputerShotStartsOnOrBehindTheGoalLine) {
    // The ball's radius is 0.11 m: a centre 0.05 m before the line has the ball on it.
    const struct {
        // At z = -1 the whole ball is still in front of the line, so it may be kicked. The spot at
        // x = 25 shows that the rule covers the line's extension to the sides, not just the
        // stretch between the posts.
        const char* spot;
        bool kicks;
    } cases[] = {
        {"[-4, -20]", true}, {"[-3, -1]", true},   {"[0, -0.05]", false},
        {"[0, 2]", false},   {"[25, 0.5]", false}, {"[0, 10000]", false},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"scene": "swipe", "frames": 30, "script": [
            {"frame": 1, "call": "ShootAI.willBeShootByUser", "args": [false]},
            {"frame": 1, "call": "TurnReset.newTurn", "args": )") +
                                 c.spot + R"(},
            {"frame": 2, "call": "ShootAI.shoot"}]})";
        const auto result = runScenario(text);
        ASSERT_TRUE(std::holds_alternative<Lines>(result)) << std::get<std::string>(result);
        const Lines& lines = std::get<Lines>(result);
        // A refused shot must leave no kick in the trace, and the scenario itself still runs and
        // returns its lines.
        EXPECT_EQ(linesOf(lines, "Shoot.EventShoot").size(), c.kicks ? 1u : 0u) << c.spot;
        std::vector<std::string> warnings;
        for (const auto& line : linesOf(lines, "log"))
            if (line["level"] == "warning") warnings.push_back(line["text"]);
        if (c.kicks) {
            // front() is evaluated only on failure, when the list has at least one entry.
            EXPECT_TRUE(warnings.empty()) << c.spot << ": " << warnings.front();
        } else {
            // An ASSERT, because the next check reads warnings[0].
            ASSERT_EQ(warnings.size(), 1u) << c.spot;
            // rfind with position 0 can match only at the start, so 0 means that the text begins
            // with this phrase.
            EXPECT_EQ(warnings[0].rfind("ShootAI: no computer shot from on or behind the goal line", 0), 0u)
                << warnings[0];
        }
    }
}
