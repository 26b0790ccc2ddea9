#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <sstream>

using scenes::parseScenario;
using scenes::Scenario;
using scenes::ScenarioError;

namespace {

std::string errorOf(const std::string& text) {
    auto parsed = parseScenario(text, "s.json");
    const auto* error = std::get_if<ScenarioError>(&parsed);
    return error ? error->message : "";
}

// The message from preparing a scenario against the real scene, or "" when it is accepted.
std::string refusalOf(const std::string& text) {
    auto parsed = parseScenario(text, "s.json");
    if (auto* error = std::get_if<ScenarioError>(&parsed)) return "parse: " + error->message;
    std::ostringstream out;
    scenes::ScenarioSession session(std::get<Scenario>(parsed), &out);
    const auto error = session.prepare();
    if (error) {
        EXPECT_EQ(out.str(), "") << "nothing is traced for a refused scenario";
    }
    return error.value_or("");
}

} // namespace

TEST(Scenario, MalformedFilesAreRefusedWithWhereAndWhat) {
    EXPECT_EQ(errorOf("{\n  \"scene\": \"swipe\",\n  \"frames\": 10,,\n}").substr(0, 11), "s.json:3:16");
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
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scene":"nowhere","frames":1})", "unknown scene \"nowhere\""},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":1,"call":"Shoot.fly"}]})", "unknown call \"Shoot.fly\""},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":1,"call":"Shoot.reset","args":[1]}]})", "does not take 1"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":1,"click":"NoSuchButton"}]})", "unknown object"},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot.noSuchField":1}})", "unknown field"},
        {R"({"scene":"swipe","frames":1,"set":{"Shoot._speedMin":"fast"}})", "takes a number"},
        {R"({"scene":"swipe","frames":1,"until":"Shoot.EventNothing"})", "unknown event"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"call":"GoalKeeperLevel.setLevel","args":[5]}]})",
         "use frame 1 or later"},
        {R"({"scene":"swipe","frames":1,"script":[{"frame":0,"toggle":"GKBeGoalKeeperToggle","value":true}]})",
         "use frame 1 or later"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string refusal = refusalOf(text);
        EXPECT_NE(refusal.find(expected), std::string::npos) << text << " -> " << refusal;
    }
    EXPECT_EQ(refusalOf(R"({"scene":"swipe","frames":1,"set":{"Shoot._speedMin":20}})"), "");
}

TEST(Scenario, AKickAtTheGoalMouthTracesResetsShotAndOneVerdictThenTheEnd) {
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
    scenes::ScenarioSession session(std::get<Scenario>(parsed), &out);
    ASSERT_FALSE(session.prepare());
    session.run();

    std::vector<std::string> events;
    for (const auto& line : session.trace().lines())
        if (line["event"] != "log") events.push_back(line["event"]);
    const auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    EXPECT_LT(at("Shoot.EventDidPrepareNewTurn"), at("CameraManager.EventReset"));
    EXPECT_LT(at("CameraManager.EventReset"), at("Shoot.EventShoot"));
    EXPECT_EQ(session.trace().linesOf("GoalDetermine.EventFinishShoot").size(), 1u);
    EXPECT_EQ(events.back(), "end");

    const auto shot = session.trace().linesOf("Shoot.EventShoot").front();
    EXPECT_EQ(shot["frame"], 3) << "an action at frame N and its consequences carry frame N";
    const auto end = session.trace().lines().back();
    EXPECT_EQ(end["store"]["coins"], 7);
    EXPECT_EQ(end["frame"], session.trace().linesOf("GoalDetermine.EventFinishShoot").front()["frame"])
        << "stops at the end of the frame that raised the until event";
    // Every line is a JSON object on its own line, frame/time/real/event first.
    std::istringstream lines(out.str());
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first.rfind("{\"frame\":0,\"time\":", 0), 0u) << first;
}
