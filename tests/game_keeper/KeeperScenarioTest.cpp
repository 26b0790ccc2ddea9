/*
 * Plays scripted scenarios of the swipe scene in a headless session and checks how keeper calls
 * show in the trace. One helper parses the JSON text, the other prepares and runs the session and
 * returns its trace lines, while the same trace is written as text to the caller's stream. The
 * first test reads both forms; the second stops at prepare, where a wrong argument count must
 * already be reported.
 */
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace {

headless::Scenario parse(const std::string& text) {
    auto parsed = headless::parseScenario(text, "keeper.json");
    EXPECT_TRUE(std::holds_alternative<headless::Scenario>(parsed));
    // After a failed parse this throws std::bad_variant_access, so the expectation above only adds
    // a report and no empty scenario is run.
    return std::get<headless::Scenario>(parsed);
}

std::vector<headless::TraceWriter::Line> run(const std::string& text, std::ostringstream& out) {
    headless::ScenarioSession session(parse(text), &out);
    const auto error = session.prepare();
    // The streamed dereference is evaluated only when the expectation fails, that is when there is
    // an error to print.
    EXPECT_FALSE(error.has_value()) << *error;
    session.run();
    // Returned by value, because the session and its trace end with this function.
    return session.trace().lines();
}

} // namespace

TEST(KeeperScenario, TheKeepersOperationsAndCallbacksShowInTheTraceAndItsStateAtTheEnd) {
    std::ostringstream out;
    const auto lines = run(R"({"scene": "swipe", "frames": 40, "script": [
        {"frame": 2, "call": "GoalKeeperLevel.setLevel", "args": [5]},
        {"frame": 3, "call": "GoalKeeperLevel.setGKControlByHuman"},
        {"frame": 4, "call": "GoalKeeperLevel.setGKPreviousLevel"},
        {"frame": 5, "call": "GoalKeeperHorizontalFly.IsAIControl", "args": [false]},
        {"frame": 6, "touches": 1},
        {"frame": 6, "call": "GoalKeeperHorizontalFly.MoveGKToLeft"},
        {"frame": 20, "call": "GoalKeeperHorizontalFly.MoveGKToRight"},
        {"frame": 30, "touches": 0},
        {"frame": 38, "call": "GoalKeeper.reset"}
    ]})",
                           out);
    std::vector<int> levels;
    std::vector<bool> control;
    // Events are collected in trace order, so the comparisons below also pin the order in which
    // the calls took effect.
    for (const auto& line : lines) {
        if (line["event"] == "GoalKeeperLevel.EventChangeLevel") {
            levels.push_back(line["index"]);
            EXPECT_TRUE(line.contains("responsive") && line.contains("moveSpeed") && line.contains("flyDistance"));
        }
        if (line["event"] == "GoalKeeperHorizontalFly.EventChangeIsAIControl") control.push_back(line["value"]);
    }
    // The first frame: AI control, the panel's level, the turn controller's starting level.
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 5, 13, 5, 13}));
    EXPECT_EQ(control, (std::vector<bool>{true, false}));

    const auto& end = lines.back();
    ASSERT_EQ(end["event"], "end");
    EXPECT_EQ(end["keeper"]["state"], "idle");
    EXPECT_FLOAT_EQ(end["keeper"]["position"][2].get<float>(), -0.5f);
    // Searches the raw text instead of the parsed lines, which also pins the key order and how the
    // number is written.
    EXPECT_NE(out.str().find("\"event\":\"GoalKeeperLevel.EventChangeLevel\",\"index\":5,\"responsive\":2.7"),
              std::string::npos);
    EXPECT_EQ(out.str().find("Scenario call failed"), std::string::npos);
}

TEST(KeeperScenario, KeeperCallsAreCheckedBeforeTheRun) {
    headless::ScenarioSession session(parse(R"({"scene": "swipe", "frames": 5, "script": [
        {"frame": 1, "call": "GoalKeeperHorizontalFly.MoveGKToLeft", "args": [1]}]})"));
    const auto error = session.prepare();
    // An assertion, since the next line dereferences the error.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "script[0].args: GoalKeeperHorizontalFly.MoveGKToLeft takes no arguments, got 1");
}
