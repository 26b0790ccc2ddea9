/*
 * Exercises scripted scenarios from JSON text to finished trace. Text is parsed into a Scenario, a
 * session prepares it against the real scene, and only an accepted one is run, leaving trace lines
 * that the tests read back. Refusals are compared by fragments of their message, which give the
 * JSON path and the offending value. The last test leaves sessions aside and drives the trace
 * directly with a small component of its own.
 */
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using headless::parseScenario;
using headless::Scenario;
using headless::ScenarioError;

namespace {

// Returns an empty string when the text parses, so a search for an expected message then fails.
// The file name passed in is what prefixes the reported position.
std::string errorOf(const std::string& text) {
    auto parsed = parseScenario(text, "s.json");
    const auto* error = std::get_if<ScenarioError>(&parsed);
    return error ? error->message : "";
}

// The message from preparing a scenario against the real scene, or "" when it is accepted.
std::string refusalOf(const std::string& text) {
    auto parsed = parseScenario(text, "s.json");
    // The prefix tells a failure in parsing apart from one in preparation, and keeps it from
    // looking like an acceptance.
    if (auto* error = std::get_if<ScenarioError>(&parsed)) return "parse: " + error->message;
    std::ostringstream out;
    // The session writes its trace to this stream, which lets the check below prove that a refusal
    // comes before any output.
    headless::ScenarioSession session(std::get<Scenario>(parsed), &out);
    const auto error = session.prepare();
    if (error) {
        EXPECT_EQ(out.str(), "") << "nothing is traced for a refused scenario";
    }
    return error.value_or("");
}

// The events are static, so all Probe instances share them. Describing two instances therefore
// offers the same event to the trace twice, which the last test relies on.
struct Probe : engine::Component {
    inline static engine::Event<float> EventChanged;
    inline static engine::Event<int, bool> EventPair;
};

// A scenario of the swipe scene whose script is the given entries.
std::string withScript(const std::string& entries) {
    // Three frames leave room for entries at frames 1 and 2.
    return R"({"scene":"swipe","frames":3,"script":[)" + entries + "]}";
}

} // namespace

TEST(Scenario, MalformedFilesAreRefusedWithWhereAndWhat) {
    EXPECT_EQ(errorOf("{\n  \"scene\": \"swipe\",\n  \"frames\": 10,,\n}").substr(0, 11), "s.json:3:16");
    // Each text is valid JSON with one mistake in its structure, so these messages come from the
    // scenario rules and not from JSON syntax.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scene":"swipe","frames":1,"speed":2})", "unknown key \"speed\""},
        {R"({"scene":"swipe"})", "needs \"frames\""},
        {R"({"scene":"swipe","frames":1,"screen":[640]})", "screen: expected [width, height]"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"pointer":"tap","at":[1,2]}]})", "script[0].pointer"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"jump":true}]})", "has no action"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"pointer":"down"}]})", "\"at\""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_NE(errorOf(text).find(expected), std::string::npos) << text << " -> " << errorOf(text);
}

TEST(Scenario, NamesAreCheckedAgainstTheSceneBeforeAnythingRuns) {
    // The path in a message follows the way the file spells the field: a dotted key appears as
    // set["Shoot.noSuchField"], a nested one as set.Shoot.noSuchField. The last two cases use
    // names that exist but place the action at frame 0, where calls and toggles are refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scene":"nowhere","frames":1})", "unknown scene \"nowhere\""},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":1,"call":"Shoot.fly"}]})",
         "script[0].call: unknown call \"Shoot.fly\""},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":1,"click":"NoSuchButton"}]})",
         "script[0].click: unknown object \"NoSuchButton\""},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot.noSuchField":1}})",
         "set[\"Shoot.noSuchField\"]: unknown field \"Shoot.noSuchField\""},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot":{"noSuchField":1}}})",
         "set.Shoot.noSuchField: unknown field \"Shoot.noSuchField\""},
        {R"({"scene":"swipe","frames":1,"until":"Shoot.EventNothing"})", "unknown event"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"call":"GoalKeeperLevel.setLevel","args":[5]}]})",
         "script[0]: \"call\" at frame 0"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"toggle":"GKBeGoalKeeperToggle","value":true}]})",
         "use frame 1 or later"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string refusal = refusalOf(text);
        EXPECT_NE(refusal.find(expected), std::string::npos) << text << " -> " << refusal;
    }
    // The counterpart to the refusals: an existing field with a value in range gives no error, so
    // the cases above do not fail merely because they use set.
    EXPECT_EQ(refusalOf(R"({"scene":"swipe","frames":1,"set":{"Shoot._speedMin":20}})"), "");
}

TEST(Scenario, EveryCallAndSetIsCheckedForTypeAndRangeBeforeAnythingRuns) {
    // Several numbers are picked to catch a check made after narrowing. 4294967301 is 2^32 + 5 and
    // would wrap to level 5, which is valid; 4294967297 would wrap to 1. 3.4e38 fits a float but
    // is far outside ±10000, while 1e39 does not even fit a float and gets its own message.
    const std::pair<std::string, const char*> refused[] = {
        {withScript(R"({"frame":1,"call":"Shoot.reset","args":["a","b"]})"),
         "script[0].args[0]: expected a number within ±10000, got \"a\""},
        {withScript(R"({"frame":1,"call":"Shoot.reset","args":[0,null]})"),
         "script[0].args[1]: expected a number within ±10000, got null"},
        {withScript(R"({"frame":1,"call":"Shoot.reset","args":[3.4e38,-3.4e38]})"),
         "script[0].args[0]: expected a number within ±10000, got 3.4e+38"},
        {withScript(R"({"frame":1,"call":"Shoot.reset","args":[0,-10000.5]})"), "script[0].args[1]"},
        {withScript(R"({"frame":1,"call":"Shoot.reset","args":[1]})"),
         "script[0].args: Shoot.reset takes 0 or 2 arguments, got 1"},
        {withScript(R"({"frame":1,"call":"TurnReset.newTurn","args":[1,2,3]})"),
         "script[0].args: TurnReset.newTurn takes 0 or 2 arguments, got 3"},
        {withScript(R"({"frame":1,"call":"TurnReset.newTurn","args":[0,1e5]})"),
         "script[0].args[1]: expected a number"},
        {withScript(R"({"frame":1,"call":"SwitchCamera.IsFront","args":[1]})"),
         "script[0].args[0]: expected true or false, got 1"},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":["3"]})"),
         "script[0].args[0]: expected a whole number 0–13, got \"3\""},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[2.5]})"), "got 2.5"},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[99]})"), "got 99"},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[-1]})"), "got -1"},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[4294967301]})"), "got 4294967301"},
        {withScript(R"({"frame":1,"call":"GoalKeeperLevel.setLevel"})"),
         "script[0].args: GoalKeeperLevel.setLevel takes 1 argument, got 0"},
        {withScript(R"({"frame":1,"call":"GoalKeeperHorizontalFly.IsAIControl","args":["yes"]})"),
         "script[0].args[0]: expected true or false, got \"yes\""},
        // The path counts entries as the file lists them, not in frame order.
        {withScript(R"({"frame":2,"call":"GoalDetermine.reset"},{"frame":1,"call":"SwitchCamera.IsFront","args":[0]})"),
         "script[1].args[0]"},
        {withScript(R"({"frame":1,"set":{"Shoot._speedMin":"fast"}})"),
         "script[0].set[\"Shoot._speedMin\"]: expected a number within ±10000, got \"fast\""},
        {withScript(R"({"frame":1,"set":{"Shoot":{"_enableTouch":1}}})"),
         "script[0].set.Shoot._enableTouch: expected true or false, got 1"},
        {withScript(R"({"frame":1,"set":{"Shoot.nothing":1}})"), "script[0].set[\"Shoot.nothing\"]: unknown field"},
        {withScript(R"({"frame":1,"set":{"CameraManager._FOVportrait":4294967297}})"),
         "expected a whole number -2147483648–2147483647, got 4294967297"},
        {withScript(R"({"frame":1,"set":{"CameraManager._FOVportrait":40.5}})"), "got 40.5"},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot._speedMax":1e39}})",
         "set[\"Shoot._speedMax\"]: 1e39 is beyond the range of a float"},
        {R"({"scene":"swipe","frames":1,"set":{"CameraManager":{"_FOVlandscape":-2147483649}}})",
         "set.CameraManager._FOVlandscape: expected a whole number"},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot":{"_isInTutorial":null}}})", "expected true or false, got null"},
    };
    for (const auto& [text, expected] : refused) {
        const std::string refusal = refusalOf(text);
        EXPECT_NE(refusal.find(expected), std::string::npos) << text << "\n -> " << refusal;
        // A refusal has to stay on one line, even when it quotes a value from the file.
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
    }
}

TEST(Scenario, EdgeValuesAreAcceptedAndRunWithoutAWarning) {
    // The limits themselves are inclusive: ±10000 for coordinates, 0 and 13 for the level, and
    // both ends of a 32-bit int for the camera fields. A call that takes 0 or 2 arguments appears
    // in both forms.
    const std::string accepted[] = {
        R"({"frame":1,"call":"Shoot.reset","args":[10000,-10000]})",
        R"({"frame":1,"call":"Shoot.reset","args":[-10000,0.5]})",
        R"({"frame":1,"call":"Shoot.reset"})",
        R"({"frame":1,"call":"TurnReset.newTurn","args":[-10000,10000]})",
        R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[0]})",
        R"({"frame":1,"call":"GoalKeeperLevel.setLevel","args":[13]})",
        R"({"frame":1,"call":"SwitchCamera.IsFront","args":[false]})",
        R"({"frame":1,"call":"GoalKeeperHorizontalFly.IsAIControl","args":[true]})",
        R"({"frame":1,"set":{"CameraManager._FOVportrait":2147483647,"CameraManager._FOVlandscape":-2147483648}})",
        R"({"frame":1,"set":{"Shoot":{"_speedMin":0,"_enableTouch":false}}})",
    };
    for (const std::string& entry : accepted) {
        auto parsed = parseScenario(withScript(entry), "s.json");
        ASSERT_TRUE(std::holds_alternative<Scenario>(parsed)) << entry;
        // Every entry gets a session of its own, so an extreme value set by one does not carry
        // into the next.
        headless::ScenarioSession session(std::get<Scenario>(parsed));
        const auto error = session.prepare();
        ASSERT_FALSE(error) << entry << " -> " << *error;
        session.run();
        // Passing the check is not enough: the run itself must not log a warning about the value
        // either.
        for (const auto& line : session.trace().linesOf("log"))
            EXPECT_NE(line["level"], "warning") << entry << " -> " << line["text"];
        // The last trace line carries the ball's final position. An extreme input that turned into
        // NaN or infinity during the simulation would show up here.
        for (const auto& v : session.trace().lines().back()["ball"]["position"])
            EXPECT_TRUE(std::isfinite(v.get<double>())) << entry;
    }
}

TEST(Scenario, ANewTurnResetsTheBallOnTheSpotThenTheRestInOrder) {
    // The two arguments are the ball's x and z, so the spot is x = 2, z = -20.
    auto parsed = parseScenario(withScript(R"({"frame":1,"call":"TurnReset.newTurn","args":[2,-20]})"), "s.json");
    headless::ScenarioSession session(std::get<Scenario>(parsed));
    ASSERT_FALSE(session.prepare());
    session.run();
    std::vector<headless::TraceWriter::Line> turn;
    // Keeps the events of frame 1 in the order they were raised. Start-up events at frame 0 are
    // left out, and so are log lines, which would shift the indexes used below.
    for (const auto& line : session.trace().lines())
        if (line["frame"] == 1 && line["event"] != "log") turn.push_back(line);
    // Stops the test before the fixed indexes below could read past the end.
    ASSERT_GE(turn.size(), 5u);
    EXPECT_EQ(turn[0]["event"], "Shoot.EventChangeBallX");
    EXPECT_EQ(turn[0]["value"], 2.0);
    EXPECT_EQ(turn[1]["value"], -20.0);
    EXPECT_EQ(turn[3]["event"], "Shoot.EventDidPrepareNewTurn");
    EXPECT_EQ(turn.back()["event"], "CameraManager.EventReset") << "the camera resets last";
    // Nothing kicks the ball in this script, so it must still be at z = -20 when the run ends.
    EXPECT_EQ(session.trace().lines().back()["ball"]["position"][2], -20.0);
}

TEST(Scenario, AKickAtTheGoalMouthTracesResetsShotAndOneVerdictThenTheEnd) {
    // Frame 1 places the ball and then resets the camera; the calls share a frame and run in the
    // order listed. The swipe follows on frames 2 to 4, moving 160 pixels in y, from 200 to 360.
    // The 400 frames are an upper limit, as the until event is expected to end the run sooner.
    auto parsed = parseScenario(R"({
        "scene": "swipe", "frames": 400, "until": "GoalDetermine.EventFinishShoot",
        "store": {"coins": 7},
        "script": [
            {"frame": 1, "call": "Shoot.reset", "args": [0, -18]},
            {"frame": 1, "call": "CameraManager.reset"},
            {"frame": 2, "pointer": "down", "at": [320, 200]},
            {"frame": 3, "pointer": "move", "at": [320, 360]},
            {"frame": 4, "pointer": "up"}
        ]})",
                                "kick.json");
    ASSERT_TRUE(std::holds_alternative<Scenario>(parsed));
    std::ostringstream out;
    headless::ScenarioSession session(std::get<Scenario>(parsed), &out);
    ASSERT_FALSE(session.prepare());
    session.run();

    std::vector<std::string> events;
    for (const auto& line : session.trace().lines())
        if (line["event"] != "log") events.push_back(line["event"]);
    // Gives the index of an event's first occurrence. An event that was not traced gives
    // events.size(), which sorts after every real index.
    const auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    EXPECT_LT(at("Shoot.EventDidPrepareNewTurn"), at("CameraManager.EventReset"));
    EXPECT_LT(at("CameraManager.EventReset"), at("Shoot.EventShoot"));
    EXPECT_EQ(session.trace().linesOf("GoalDetermine.EventFinishShoot").size(), 1u);
    EXPECT_EQ(events.back(), "end");

    // The shot belongs to frame 3, where the pointer moves, and not to frame 4, where it is
    // released: the kick does not wait for the release.
    const auto shot = session.trace().linesOf("Shoot.EventShoot").front();
    EXPECT_EQ(shot["frame"], 3) << "an action at frame N and its consequences carry frame N";
    const auto end = session.trace().lines().back();
    // The coins given in the scenario's store come back unchanged in the closing line.
    EXPECT_EQ(end["store"]["coins"], 7);
    EXPECT_EQ(end["frame"], session.trace().linesOf("GoalDetermine.EventFinishShoot").front()["frame"])
        << "stops at the end of the frame that raised the until event";
    // Every line is a JSON object on its own line, frame/time/real/event first.
    std::istringstream lines(out.str());
    std::string first;
    std::getline(lines, first);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(first.rfind("{\"frame\":0,\"time\":", 0), 0u) << first;
}

// One Probe is described before the trace exists and one after. Both lead to the same static
// events, so each raise must still give a single line.
TEST(Scenario, TheTraceWatchesClassesDescribedLaterAndEachCallbackOnce) {
    engine::World world;
    // With no stream the writer just keeps its lines in memory. It is declared outside the inner
    // block because it has to outlive the trace and be read afterwards.
    headless::TraceWriter writer(world, nullptr);
    auto& descriptions = world.service<scenes::Descriptions>();
    const auto describe = [&](Probe& probe) {
        descriptions.add(scenes::Describe<Probe>(probe, "Probe")
                             .event("EventChanged", Probe::EventChanged)
                             .event("EventPair", Probe::EventPair, [](int count, bool on) {
                                 return scenes::ClassDescription::TraceFields{{"on", on}, {"count", count}};
                             }));
    };
    describe(world.createObject("first").addComponent<Probe>());
    {
        headless::GameTrace trace(world, writer);
        describe(world.createObject("second").addComponent<Probe>());
        EXPECT_TRUE(trace.reports("Probe.EventPair"));
        EXPECT_FALSE(trace.reports("Probe.EventNone"));
        Probe::EventChanged.raise(1.5f);
        Probe::EventPair.raise(3, true);
    }
    // The trace is gone by now, so this raise must add no third line; it would if the trace left
    // its callback subscribed.
    Probe::EventChanged.raise(2.5f);

    ASSERT_EQ(writer.lines().size(), 2u) << "one line a raise while the trace lives";
    // Comparing the whole text also fixes the order of the keys. Frame and times are zero because
    // this world has not run a frame.
    EXPECT_EQ(writer.lines()[0].dump(),
              R"({"frame":0,"time":0.0,"real":0.0,"event":"Probe.EventChanged","value":1.5})");
    EXPECT_EQ(writer.lines()[1].dump(),
              R"({"frame":0,"time":0.0,"real":0.0,"event":"Probe.EventPair","on":true,"count":3})");
}
