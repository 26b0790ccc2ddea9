/*
 * Plays short JSON scenarios through a headless session and checks the trace they leave: sounds,
 * time scale changes, stored settings and event order. Each scenario goes through sessionOf, which
 * parses and prepares it and reports a refusal from either stage as text. The tests that run a
 * scenario first require that text to be empty, then call run and read the trace afterwards. The
 * refusal test never runs its sessions and looks only at the text.
 */
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Line = headless::TraceWriter::Line;

// Judge the outcome by error, not by the pointer: a parse failure returns null, but a failed
// prepare still returns a session with error filled in. On success error is overwritten with an
// empty string.
std::unique_ptr<headless::ScenarioSession> sessionOf(const std::string& text, std::string& error) {
    auto parsed = headless::parseScenario(text, "s.json");
    if (auto* refused = std::get_if<headless::ScenarioError>(&parsed)) {
        error = refused->message;
        return nullptr;
    }
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(parsed));
    error = session->prepare().value_or("");
    return session;
}

// "event" or "event name" for the lines worth comparing, in order.
std::vector<std::string> story(const std::vector<Line>& lines, const std::vector<std::string>& events) {
    std::vector<std::string> told;
    for (const Line& l : lines) {
        const std::string event = l["event"];
        // Dropping unlisted events here lets a caller compare the whole sequence exactly without
        // depending on unrelated trace lines.
        if (std::find(events.begin(), events.end(), event) == events.end()) continue;
        told.push_back(l.contains("name") ? event + " " + l["name"].get<std::string>() : event);
    }
    return told;
}

// The kick of the examples against the keeper: every moment has its sound, right after it.
TEST(PresentationScenario, TheKickAgainstTheKeeperSoundsAtEachMoment) {
    std::string error;
    auto session = sessionOf(R"({"scene":"swipe","seed":1,"frames":400,"until":"GoalDetermine.EventFinishShoot",
        "script":[{"frame":1,"call":"Shoot.reset","args":[0,-18]},{"frame":1,"call":"CameraManager.reset"},
                  {"frame":2,"pointer":"down","at":[320,200]},{"frame":3,"pointer":"move","at":[320,280]},
                  {"frame":4,"pointer":"move","at":[322,360]},{"frame":5,"pointer":"up"}]})",
                             error);
    ASSERT_EQ(error, "");
    session->run();
    const auto told = story(session->trace().lines(), {"sound", "Shoot.EventShoot", "GoalKeeper.EventBallHitGK",
                                                       "GoalDetermine.EventFinishShoot"});
    // The comparison is exact, so a missing, extra or reordered sound fails. The keeper touches
    // the ball twice in this kick, and each touch must bring its own catch sound.
    const std::vector<std::string> expected{"sound Sound/BG_crowd",
                                            "Shoot.EventShoot",
                                            "sound Sound/shoot",
                                            "GoalKeeper.EventBallHitGK",
                                            "sound Sound/goalkeeper_catch",
                                            "GoalKeeper.EventBallHitGK",
                                            "sound Sound/goalkeeper_catch",
                                            "GoalDetermine.EventFinishShoot",
                                            "sound Sound/crowd_out"};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(session->trace().linesOf("timeScale").size(), 0u) << "the first kick is not slowed";
}

TEST(PresentationScenario, SlowMotionAndSoundOperationsRunFromAScript) {
    std::string error;
    auto session = sessionOf(R"({"scene":"swipe","frames":8,"script":[
        {"frame":1,"call":"SlowMotion.pause"},
        {"frame":3,"call":"SlowMotion.unPause"},
        {"frame":4,"call":"SoundManager.IsSFXOn","args":[false]},
        {"frame":4,"call":"SoundManager.IsBGMusicOn","args":[false]},
        {"frame":5,"call":"SoundManager.playSoundBackGround","args":["BG_Menu1"]},
        {"frame":6,"call":"SlowMotion.pause"},
        {"frame":7,"call":"SlowMotion.reset"}]})",
                             error);
    ASSERT_EQ(error, "");
    session->run();
    std::vector<float> scales;
    for (const Line& l : session->trace().linesOf("timeScale"))
        scales.push_back(l["value"]);
    // One value per call, in script order: pause at frame 1 gives 0, unPause at 3 gives 1, pause
    // at 6 gives 0, and reset at 7 brings it back to 1.
    EXPECT_EQ(scales, (std::vector<float>{0.0f, 1.0f, 0.0f, 1.0f}));
    std::vector<std::pair<int, int>> stored;
    // The key becomes 0 for "sfx" and 1 for anything else, so the expected pairs read as effects
    // stored off first, then music stored off.
    for (const Line& l : session->trace().linesOf("store"))
        stored.push_back({l["key"] == "sfx" ? 0 : 1, l["value"].get<int>()});
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    const auto themes = session->trace().linesOf("sound");
    ASSERT_FALSE(themes.empty());
    // The theme is requested at frame 5, after music was switched off at frame 4, and must still
    // be traced, under its resource name rather than the BG_Menu1 member name used in the script.
    EXPECT_EQ(themes.back()["name"], "Sound/BG_Football_Fast");
    EXPECT_EQ(themes.back()["kind"], "theme");
    const auto rechecks = session->trace().linesOf("SoundManager.EventRecheckAllSound");
    ASSERT_FALSE(rechecks.empty());
    // Only the last recheck is examined, since both switches have been turned off by then.
    EXPECT_EQ(rechecks.back()["music"], false);
    EXPECT_EQ(rechecks.back()["sfx"], false);
}

TEST(PresentationScenario, BadCallsAreRefusedBeforeTheRun) {
    // Each expected text is a fragment searched for within the message, so some cases give the
    // argument's path and others only the count complaint.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"call":"SoundManager.playSoundBackGround","args":["BG_Moon"]})",
         "script[0].args[0]: expected a SOUND_NAME member name, got \"BG_Moon\""},
        {R"({"call":"SoundManager.playSoundBackGround","args":[11]})",
         "script[0].args[0]: expected a SOUND_NAME member name, got 11"},
        {R"({"call":"SoundManager.playSoundBackGround"})", "takes 1 argument, got 0"},
        {R"({"call":"SoundManager.IsSFXOn","args":["off"]})", "script[0].args[0]: expected true or false"},
        {R"({"call":"SlowMotion.pause","args":[1]})", "takes no arguments, got 1"},
    };
    for (const auto& [entry, expected] : cases) {
        std::string error;
        // Adding 1 to entry skips its opening brace, so its fields continue the object begun with
        // "frame":1. The entry's own closing brace then ends that object, and the suffix closes
        // the script array and the scenario.
        sessionOf(std::string(R"({"scene":"swipe","frames":3,"script":[{"frame":1,)") + (entry + 1) + "]}", error);
        EXPECT_NE(error.find(expected), std::string::npos) << entry << " -> " << error;
    }
    std::string error;
    // A fractional value for a setting that takes whole numbers must be refused, not rounded.
    sessionOf(R"({"scene":"swipe","frames":3,"set":{"SlowMotion._slowMotionAfterCount":2.5}})", error);
    EXPECT_NE(error.find("expected a whole number"), std::string::npos) << error;
}

} // namespace
