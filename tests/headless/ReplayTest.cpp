/*
 * Checks that a recorded trace is enough to play its run again. A scenario is run with its
 * commands recorded, the trace is parsed back into a scenario, and that scenario is run with
 * recording on, which must give the same bytes. This is asked of the example scenarios, of a run
 * stopped early and of fuzzed runs. Damaged traces go through the parser alone and must each be
 * refused with a one-line message.
 */
#include "ScenarioTestRun.hpp"

#include "headless/fuzz/InputFuzz.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "headless/scenario/TraceReplay.hpp"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;

namespace {

// Plays a scenario to its end (or for `stopAfter` frames, as a driver that stops it) and returns
// its trace as written.
std::string traceOf(headless::Scenario scenario, bool record, std::optional<int> stopAfter = std::nullopt) {
    // The session writes into this stream, so it is declared first and outlives the session.
    std::ostringstream out;
    headless::ScenarioSession session(std::move(scenario), &out);
    session.trace().setKeepLines(false);
    session.recordCommands(record);
    if (auto error = session.prepare()) {
        ADD_FAILURE() << *error;
        return {};
    }
    if (stopAfter) {
        // `step` returning false ends the loop early. With 300 the frames played are 0 to 299.
        // Stepping by hand leaves the end line to `writeEnd`, and the parser refuses a trace
        // without one.
        for (int i = 0; i < *stopAfter && session.step(); ++i) {}
        session.writeEnd();
    } else {
        session.run();
    }
    return out.str();
}

headless::Scenario scenarioOf(const std::string& text, const std::string& name) {
    auto parsed = headless::parseScenario(text, name);
    // The reason is reported first because `std::get` throws on a refused scenario and ends the
    // test there.
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) ADD_FAILURE() << error->message;
    return std::get<headless::Scenario>(std::move(parsed));
}

// The trace that replaying a recorded trace writes.
std::string replayOf(const std::string& recorded) {
    engine::Log::setStandardErrorEnabled(false); // the trace has the log
    // A guard object turns standard error back on at either return and also when something throws,
    // so later tests keep their log output.
    struct Restore {
        ~Restore() { engine::Log::setStandardErrorEnabled(true); }
    } restore;
    auto parsed = headless::TraceReplay::parse(recorded, "trace.jsonl");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    // Recorded again, so that the replay writes scenario and command lines too and can be compared
    // with the whole recorded trace.
    return traceOf(std::get<headless::Scenario>(std::move(parsed)), true);
}

// Matches on the raw text and does not parse and rewrite the JSON, so the lines that are kept stay
// as written for a byte comparison.
std::string withoutRecordedLines(const std::string& trace) {
    std::istringstream lines(trace);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find(R"("event":"command")") == std::string::npos &&
            line.find(R"("event":"scenario")") == std::string::npos)
            kept += line + "\n";
    return kept;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Each example, recorded, replays to its own trace byte for byte; recording only adds its lines.
TEST(Replay, EveryExampleReplaysToTheSameTraceByteForByte) {
    // Counted because a folder without any `.json` file would otherwise pass with nothing checked.
    int examples = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(SETPIECE_SOURCE_DIR) + "/examples")) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().filename().string());
        ++examples;
        const std::string text = fileText(file.path());
        const std::string recorded = traceOf(scenarioOf(text, file.path().string()), true);
        // Two separate runs of the same text: recording must not change what the game does, only
        // add lines.
        EXPECT_EQ(withoutRecordedLines(recorded), traceOf(scenarioOf(text, file.path().string()), false));
        EXPECT_EQ(replayOf(recorded), recorded);
    }
    EXPECT_GE(examples, 8);
}

// A run its driver ended before its frames replays to the same end.
TEST(Replay, ARunItsDriverStoppedEarlyReplaysToTheSameEnd) {
    // The scenario asks for 900 frames but is stopped after 300, so the pause at frame 700 is
    // never given and must not be in the trace. `replayOf` passes no stop count, so the replay has
    // to learn from the trace itself to end at frame 299.
    const std::string recorded = traceOf(scenarioOf(R"({"scene": "duel", "frames": 900, "script": [
        {"frame": 2, "pointer": "down", "at": [320, 200]}, {"frame": 4, "pointer": "move", "at": [330, 600]},
        {"frame": 5, "pointer": "up"}, {"frame": 700, "pause": true}]})",
                                                    "s.json"),
                                         true, 300);
    ASSERT_THAT(recorded, HasSubstr(R"("frame":299,"time")"));
    EXPECT_THAT(recorded, ::testing::Not(HasSubstr(R"("pause")")));
    EXPECT_EQ(replayOf(recorded), recorded);
}

// A fuzzed run's trace holds every input it gave, its scene returns among them, and replays to
// itself.
TEST(Replay, AFuzzedRunReplaysToTheSameTraceByteForByte) {
    for (const char* scene : {"swipe", "duel", "campaign"}) {
        SCOPED_TRACE(scene);
        std::ostringstream trace;
        headless::InputFuzz::Settings run;
        run.scene = scene;
        run.seed = 5;
        run.frames = 2500;
        run.trace = &trace;
        const headless::InputFuzz::Report report = headless::InputFuzz::run(run);
        ASSERT_FALSE(report.failure) << *report.failure;
        // Without presses and widget actions the replay would match without having had such input
        // to reproduce.
        EXPECT_GT(report.presses, 0);
        EXPECT_GT(report.widgetActions, 0);
        EXPECT_EQ(replayOf(trace.str()), trace.str());
    }
}

// A trace that was not recorded for a replay, or was cut, garbled or edited where it is read, is
// refused in one line naming the trace and the line at fault; nothing is played.
TEST(Replay, ATamperedOrGarbledTraceIsRefusedInOneLine) {
    // The cases are built from three parts: this opening scenario line, command lines, and an end
    // line. Most cases spoil one part and keep the rest well formed.
    const std::string head =
        R"({"frame":0,"time":0.0,"real":0.0,"event":"scenario","scenario":{"scene":"swipe","frames":30}})"
        "\n";
    const auto command = [](int frame, const std::string& fields) {
        return R"({"frame":)" + std::to_string(frame) + R"(,"time":0.0,"real":0.0,"event":"command","command":)" +
               fields + "}\n";
    };
    const std::string end = R"({"frame":29,"time":0.5,"real":0.5,"event":"end","store":{}})"
                            "\n";
    const std::string good = head + command(2, R"({"pointer":"down","at":[320.0,200.0]})") + end;
    // The undamaged trace has to parse, or the refusals below could come from a fault in the
    // shared parts.
    ASSERT_TRUE(std::holds_alternative<headless::Scenario>(headless::TraceReplay::parse(good, "t.jsonl")));

    struct Case {
        std::string text;
        std::string message;
    };
    // Expected texts are fragments, so some leave out the trace's name. Cutting the first line to
    // 40 characters puts the parse error at column 41. Equal frame numbers may follow each other,
    // but 4 after 5 is refused. In the last case 10 frames run from 0 to 9, so a command at frame
    // 12 could never be given.
    const std::vector<Case> cases{
        {"", "t.jsonl: empty, not a trace"},
        {head.substr(0, 40), "t.jsonl line 1:1:41: "},
        {good.substr(0, good.size() - end.size()), "no \"end\" line"},
        {R"({"frame":0,"time":0.0,"real":0.0,"event":"scene","index":3,"name":"swipe"})"
         "\n" +
             end,
         "t.jsonl line 1: the first line is \"scene\", not \"scenario\""},
        {R"({"frame":0,"event":"scenario","scenario":{"scene":"swipe","frames":30,"seed":-1}})"
         "\n" +
             end,
         "t.jsonl line 1: seed: expected a whole number from 0 to 4294967295, not -1"},
        {R"({"frame":0,"event":"scenario","scenario":{"scene":"swipe","frames":3,"script":[]}})"
         "\n" +
             end,
         "t.jsonl line 1: \"scenario\": expected a scenario's settings, without its script"},
        {head + command(2, R"({"pointer":"down","at":[3e6,200.0]})") + end,
         "t.jsonl line 2: command.at[0]: expected pixels from -1000000 to 1000000, not 3000000.0"},
        {head + command(2, R"({"pointer":"sideways"})") + end, "line 2: command.pointer: expected"},
        {head + command(2, R"({"frame":9,"pause":true})") + end, "line 2: \"command\": expected a script entry"},
        {head + command(2, R"({"jump":true})") + end, "line 2: command has no action"},
        {head + command(5, R"({"pause":true})") + command(4, R"({"pause":false})") + end,
         "line 3: \"frame\": expected a whole number from 5 (the frame before)"},
        {head +
             R"({"frame":"1","event":"log"})"
             "\n" +
             end,
         "line 2: \"frame\": expected a whole number"},
        {head + "[1, 2]\n" + end, "line 2: expected a trace line"},
        {head + head + end, "line 2: a second \"scenario\" line"},
        {head + end + command(29, R"({"pause":true})"), "line 3: a line after the \"end\" line"},
        {R"({"frame":0,"event":"scenario","scenario":{"scene":"swipe","frames":10}})"
         "\n" +
             command(12, R"({"pause":true})") +
             R"({"frame":12,"event":"end"})"
             "\n",
         "t.jsonl: a command at frame 12, after the run stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = headless::TraceReplay::parse(c.text, "t.jsonl");
        const auto* error = std::get_if<headless::ScenarioError>(&parsed);
        // An assertion, since the checks below dereference the pointer.
        ASSERT_NE(error, nullptr);
        EXPECT_THAT(error->message, HasSubstr(c.message));
        // Checked for each case because messages can quote parts of the trace.
        EXPECT_TRUE(testsupport::isOneLine(error->message)) << error->message;
    }
}
