/*
 * Runs whole scenes from JSON scenario texts and judges them only by the trace lines or the error
 * text that come back. A scenario names a scene and a frame count, and may add a stop event,
 * scripted calls or clicks, and scene values. Tests of accepted scenarios go through one helper
 * that turns an error into a test failure, then filter the trace by event name. Tests of refused
 * scenarios call the runner directly and look for a telling piece of its message.
 */
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <variant>

namespace {

using Lines = testsupport::TraceLines;
using testsupport::linesOf;
using testsupport::runScenario;

Lines played(const std::string& text) {
    auto result = runScenario(text);
    // The fatal ASSERT macros only work in functions returning void, so the error is recorded
    // without stopping and the caller goes on with an empty trace.
    if (auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<Lines>(result);
}

} // namespace

TEST(FlowScenario, UntilTheNthRaiseStopsAtTheEndOfThatFrame) {
    const Lines lines =
        played(R"({"scene": "computer-kicks", "frames": 100000, "until": "3:GoalDetermine.EventFinishShoot"})");
    const auto verdicts = linesOf(lines, "GoalDetermine.EventFinishShoot");
    // Fatal, because back() below needs at least one line.
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(lines.back()["event"], "end");
    // The closing line has the third verdict's own frame, so no further frame was played; the
    // 100000 is only a ceiling.
    EXPECT_EQ(lines.back()["frame"], verdicts.back()["frame"]);
    // "1:" is the plain name's first raise.
    const Lines first = played(R"({"scene": "computer-kicks", "frames": 100000, "until": "1:Shoot.EventShoot"})");
    // The two traces are compared whole, so this also requires two runs of the same scene to match
    // line for line.
    EXPECT_EQ(first, played(R"({"scene": "computer-kicks", "frames": 100000, "until": "Shoot.EventShoot"})"));
    EXPECT_EQ(linesOf(first, "Shoot.EventShoot").size(), 1u);
}

TEST(FlowScenario, AMalformedOrUnknownUntilIsRefused) {
    // The first five have a bad count: zero, negative, not a number, empty, and too large for the
    // stated maximum of 2147483647. The last two have a good count, so the complaint must be about
    // the event's name.
    const std::pair<const char*, const char*> cases[] = {
        {"0:Shoot.EventShoot", "N from 1 to 2147483647"},
        {"-1:Shoot.EventShoot", "N from 1"},
        {"x:Shoot.EventShoot", "N from 1"},
        {":Shoot.EventShoot", "N from 1"},
        {"99999999999:Shoot.EventShoot", "N from 1"},
        {"2:Shoot.NoSuchEvent", "unknown event \"Shoot.NoSuchEvent\""},
        {"2:", "unknown event \"\""},
    };
    for (auto [until, message] : cases) {
        const auto result = runScenario(std::string(R"({"scene": "swipe", "frames": 10, "until": ")") + until + "\"}");
        // Stops here if the scenario was accepted, since std::get on the wrong alternative would
        // throw.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << until;
        EXPECT_NE(std::get<std::string>(result).find(message), std::string::npos)
            << until << ": " << std::get<std::string>(result);
    }
}

TEST(FlowScenario, TheTurnControllersCallsActAsTheirButtonsDo) {
    const Lines lines = played(R"({"scene": "swipe", "frames": 8, "script": [
        {"frame": 1, "call": "DemoShoot.OnClick_NewTurnRandomPosition"},
        {"frame": 2, "call": "DemoShoot.IsWallKick", "args": [true]},
        {"frame": 3, "call": "DemoShoot.OnClick_NewTurnSamePosition"},
        {"frame": 4, "call": "DemoShoot.Reset", "args": [false]},
        {"frame": 5, "call": "DemoShoot.Reset", "args": [true]},
        {"frame": 6, "call": "DemoShoot.IsWallKick", "args": [false]}
    ]})");
    const auto turns = linesOf(lines, "Shoot.EventDidPrepareNewTurn");
    // The calls at frames 1, 3, 4 and 5 each begin a turn, which with the opening one makes five;
    // the two IsWallKick calls begin none.
    ASSERT_EQ(turns.size(), 5u) << "the start's and four more";
    const auto walls = linesOf(lines, "wall");
    // Frame 2 sets up a wall at once, without a new turn, and the turns at frames 3, 4 and 5 set
    // up one each.
    ASSERT_EQ(walls.size(), 4u) << "switched on, then one for each new turn";
    // Switched on where the ball stood, then twice more on that same spot; then a new one.
    EXPECT_EQ(walls[1]["players"], walls[0]["players"]);
    // This wall belongs to Reset with false, which keeps the spot; Reset with true gives the next
    // wall its new place.
    EXPECT_EQ(walls[2]["players"], walls[0]["players"]);
    EXPECT_NE(walls[3]["players"], walls[0]["players"]);
    EXPECT_FALSE(lines.back().contains("wall")) << "switched off at the end";
    // A line of another level fails the test, so none of the six calls may log a warning or an
    // error.
    for (const auto& line : linesOf(lines, "log"))
        EXPECT_EQ(line["level"], "info") << line.dump();
}

TEST(FlowScenario, AutoShootSwitchesTheComputersKicks) {
    // Both scripts begin with a comma and bring the closing brace, so they complete a scenario
    // text left open after its frame count. The switch is listed before the reset, so that the new
    // turn begins with it already off.
    const std::string off = R"(, "script": [{"frame": 1, "call": "DemoShootAI.AutoShoot", "args": [false]},
                                            {"frame": 1, "call": "DemoShoot.Reset", "args": [true]}]})";
    EXPECT_EQ(linesOf(played(R"({"scene": "computer-kicks", "frames": 300)" + off), "Shoot.EventShoot").size(), 0u);
    // The same length without the script does bring a kick, which shows that the zero above is not
    // just a run too short.
    EXPECT_EQ(linesOf(played(R"({"scene": "computer-kicks", "frames": 300})"), "Shoot.EventShoot").size(), 1u);
    const std::string keeperOff = R"(, "script": [{"frame": 1, "call": "DemoGoalKeeper.AutoShoot", "args": [false]},
                                                  {"frame": 1, "call": "DemoShoot.Reset", "args": [true]}]})";
    // The first turn's kick was scheduled before the switch; nothing drops it.
    EXPECT_EQ(linesOf(played(R"({"scene": "player-keeps", "frames": 300)" + keeperOff), "Shoot.EventShoot").size(), 1u);
}

TEST(FlowScenario, TheControllersTunablesAreSceneData) {
    const Lines lines = played(R"({"scene": "computer-kicks", "frames": 100000,
        "until": "2:Shoot.EventShoot",
        "set": {"DemoShootAI.shootAfter": 0.5, "AutoResetAfterShootFinish.resetAfter": 0.25}})");
    // The run stops at the second kick, so the trace holds two kicks and the verdict between them.
    const auto kicks = linesOf(lines, "Shoot.EventShoot");
    ASSERT_EQ(kicks.size(), 2u);
    // The tolerance is a little over one frame of 1/60 s, about 0.017.
    EXPECT_NEAR(kicks[0]["time"].get<double>(), 0.5, 0.02);
    const auto verdict = linesOf(lines, "GoalDetermine.EventFinishShoot").at(0)["time"].get<double>();
    // 0.25 s from the verdict to the reset and 0.5 s from there to the kick make 0.75.
    EXPECT_NEAR(kicks[1]["time"].get<double>() - verdict, 0.75, 0.02) << "the reset, then the kick";

    const Lines swipe = played(
        R"({"scene": "swipe", "frames": 2, "set": {"DemoShoot.initialGKLevel": 7, "DemoShoot._isWallKick": true}})");
    EXPECT_EQ(linesOf(swipe, "GoalKeeperLevel.EventChangeLevel").back()["index"], 7) << "the keeper's starting level";
    ASSERT_EQ(linesOf(swipe, "wall").size(), 1u) << "a free kick from the first turn on";
    // Frame 0 means the value was in place before the first turn was prepared, not applied
    // afterwards.
    EXPECT_EQ(linesOf(swipe, "wall")[0]["frame"], 0);
}

TEST(FlowScenario, BadFlowCallsAndValuesAreRefusedBeforeTheRun) {
    // In order: an argument of the wrong type, a missing argument, a call the swipe scene does not
    // take, a call at frame 0, a level one past the top of 0–13, and a number where a bool
    // belongs. The AutoShoot call itself is accepted in computer-kicks from frame 1, so there only
    // the frame is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scene": "swipe", "frames": 5, "script": [{"frame": 1, "call": "DemoShoot.Reset", "args": ["yes"]}]})",
         "expected true or false"},
        {R"({"scene": "swipe", "frames": 5, "script": [{"frame": 1, "call": "DemoShoot.Reset"}]})", "DemoShoot.Reset"},
        {R"({"scene": "swipe", "frames": 5, "script": [{"frame": 1, "call": "DemoShootAI.AutoShoot", "args": [true]}]})",
         "DemoShootAI.AutoShoot"},
        {R"({"scene": "computer-kicks", "frames": 5, "script": [{"frame": 0, "call": "DemoShootAI.AutoShoot", "args": [true]}]})",
         "at frame 0"},
        {R"({"scene": "swipe", "frames": 5, "set": {"DemoShoot.initialGKLevel": 14}})", "0–13"},
        {R"({"scene": "player-keeps", "frames": 5, "set": {"DemoGoalKeeper.forceGKAtInit": 1}})", "true or false"},
    };
    for (auto [text, message] : cases) {
        const auto result = runScenario(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        EXPECT_NE(std::get<std::string>(result).find(message), std::string::npos) << std::get<std::string>(result);
    }
}

TEST(FlowScenario, ASceneButtonLoadsThatSceneWhichPlaysOnItsOwn) {
    const Lines lines = played(R"({"scene": "swipe", "frames": 400, "script": [
        {"frame": 2, "click": "SceneButton-computer-kicks"}
    ]})");
    const auto scenes = linesOf(lines, "scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"], "swipe");
    EXPECT_EQ(scenes[1]["name"], "computer-kicks");
    // The new scene's line carries the frame of the click, so the count runs on across the load
    // instead of starting again.
    EXPECT_EQ(scenes[1]["frame"], 2);
    EXPECT_GE(linesOf(lines, "Shoot.EventShoot").size(), 1u) << "and its computer kicks";
    EXPECT_GE(linesOf(lines, "GoalDetermine.EventFinishShoot").size(), 1u);
}
