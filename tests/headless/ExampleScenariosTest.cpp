#include "ScenarioTestRun.hpp"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string exampleText(const std::string& name) {
    std::ifstream in(std::string(SETPIECE_SOURCE_DIR) + "/examples/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t linesOf(const testsupport::ScenarioOutcome& outcome, const std::string& event) {
    std::size_t n = 0;
    for (const auto& line : outcome.trace)
        if (line["event"] == event) ++n;
    return n;
}

} // namespace

// The examples the README points to play as it says: each kick is judged once, and the free kick
// is the computer's, curled past a wall placed for its spot.
TEST(ExampleScenarios, EachExampleIsAcceptedAndEndsInOneVerdict) {
    for (const char* name : {"kick.json", "wall.json", "free-kick.json"}) {
        const auto outcome = testsupport::runScenarioText(exampleText(name));
        ASSERT_FALSE(outcome.refusal) << name << ": " << *outcome.refusal;
        EXPECT_EQ(linesOf(outcome, "GoalDetermine.EventFinishShoot"), 1u) << name;
        EXPECT_FALSE(testsupport::firstNonFinite(outcome.trace)) << name;
    }
    const auto freeKick = testsupport::runScenarioText(exampleText("free-kick.json"));
    ASSERT_EQ(linesOf(freeKick, "wall"), 1u);
    EXPECT_EQ(linesOf(freeKick, "ShootAI.EventChangeCurveRange"), 1u) << "a computer kick, on a generated path";
    EXPECT_TRUE(freeKick.trace.back().contains("wall")) << "the wall still stands at the end";
}

// The duel examples play whole matches on their own and stop as the result shows: two pairs
// against the computer, and two players level after two pairs who play a third.
TEST(ExampleScenarios, TheDuelsEndWithTheirResult) {
    struct Case {
        const char* name;
        const char* result;
        const char* score;
        std::size_t kicks;
    };
    for (const Case c : {Case{"duel.json", "You Won", "2 : 0", 4}, Case{"duel-2p.json", "Player 2 wins", "0 : 1", 4}}) {
        SCOPED_TRACE(c.name);
        const auto outcome = testsupport::runScenarioText(exampleText(c.name));
        ASSERT_FALSE(outcome.refusal) << *outcome.refusal;
        EXPECT_EQ(linesOf(outcome, "GoalDetermine.EventFinishShoot"), c.kicks);
        // The last frame's lines: the result's texts, then its panel shown over the settled view.
        const int lastFrame = outcome.trace.back()["frame"].get<int>();
        std::vector<std::string> last;
        for (const auto& line : outcome.trace)
            if (line["frame"] == lastFrame && line["event"] != "end")
                last.push_back(line["event"].get<std::string>() + " " + line.value("object", "") + " " +
                               (line.contains("value") ? line["value"].get<std::string>() : ""));
        EXPECT_THAT(last, ::testing::ElementsAre(std::string("text ResultText ") + c.result,
                                                 std::string("text ResultScore ") + c.score, "shown ResultPanel ",
                                                 "CameraManager.EventReset  "));
        EXPECT_FALSE(testsupport::firstNonFinite(outcome.trace));
    }
}
