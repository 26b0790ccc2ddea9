/*
 * Feeds malformed and borderline scenario text, files and scene data to the readers and checks
 * what comes back: a one-line message that gives the place of the bad value, or acceptance right
 * at the limit. Small builders paste raw JSON members into a two-frame scenario, and two table
 * helpers play each text through runScenarioText and look at its refusal. The file, nesting and
 * name-quoting tests also call loadScenario, JsonFile, MessageText and readSceneData directly.
 * Refused cases are mostly paired with accepted ones, so a check that grew too strict would show
 * as well as one that went missing.
 */
#include "ScenarioTestRun.hpp"

#include "engine/core/World.hpp"
#include "headless/scenario/Scenario.hpp"
#include "scenes/data/JsonFile.hpp"
#include "scenes/data/MessageText.hpp"
#include "scenes/data/SceneData.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using scenes::MessageText;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testsupport::isOneLine;
using testsupport::runScenarioText;

namespace {

// A scenario with one more top-level member.
std::string scenarioWith(const std::string& member) {
    // The member goes in as raw text, unchecked, after "scene" and "frames". That lets a caller
    // repeat a key on purpose, as with "frames": 3, or pass several members at once, parted by
    // commas.
    return R"({"scene": "swipe", "frames": 2, )" + member + "}";
}
// One script entry, at frame 1 unless told otherwise, which falls within the two frames of the
// run. The frame is a long long so that values too big for an int, such as 4294967297, reach the
// JSON text as written.
std::string entry(const std::string& action, long long frame = 1) {
    return scenarioWith(R"("script": [{"frame": )" + std::to_string(frame) + ", " + action + "}]");
}

// Wraps the inner text in depth lists: nested(2) gives [[0]]. The depth must not be negative,
// since it is cast to an unsigned length.
std::string nested(int depth, const std::string& inner = "0") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A text that must be refused, and what its refusal must say.
struct Refusal {
    std::string text;
    std::string message; // part of the message: the path of the value and what was wrong
};

// The assertion leaves this helper at the first text that is accepted, as there is then no message
// to look at; the cases after it are skipped, while the calling test goes on. Texts are cut to 200
// bytes in the output because some cases run to megabytes.
void expectRefusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        const auto outcome = runScenarioText(c.text);
        ASSERT_TRUE(outcome.refusal) << c.text.substr(0, 200);
        EXPECT_THAT(*outcome.refusal, HasSubstr(c.message)) << c.text.substr(0, 200);
        EXPECT_TRUE(isOneLine(*outcome.refusal)) << outcome.refusal->substr(0, 2000);
    }
}

// Each text is really played, so it has to pass the checks made on reading and those made when its
// script acts. A failure does not stop the loop, so the texts after it are still tried.
void expectAccepted(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const auto outcome = runScenarioText(text);
        EXPECT_FALSE(outcome.refusal) << text << " -> " << outcome.refusal.value_or("");
    }
}

} // namespace

// A file that is refused for its kind or absence is marked unreadable; one that is merely too
// large is not, since it could be read but its content is turned down.
TEST(InputFaults, OnlyRegularFilesWithinTheSizeLimitAreRead) {
    testsupport::TempDir folder;
    const auto at = [&](const char* name) { return (folder.path() / name).string(); };
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it. The padded files below rely on the same.
    std::ofstream(at("ok.json")) << scenarioWith(R"("seed": 3)");
    std::filesystem::create_directory(at("folder"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
    // that did not look at the kind of file first could hang this test.
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    const std::size_t limit = scenes::JsonFile::kMaxBytes;
    // Padding keeps the document valid, so only the size can be at fault.
    const std::string base = scenarioWith(R"("seed": 3)");
    // Spaces after the closing brace are valid JSON. This file is exactly kMaxBytes long and must
    // load; the next one is a single byte longer and must not.
    std::ofstream(at("largest.json")) << base << std::string(limit - base.size(), ' ');
    std::ofstream(at("too-large.json")) << base << std::string(limit - base.size() + 1, ' ');

    // A path, whether its failure counts as unreadable, and how the message must begin.
    struct Case {
        std::string path;
        bool unreadable;
        std::string message;
    };
    // A trailing slash changes the answer for a regular file, where the system reports that it is
    // not a directory, but a folder is still told as a folder.
    const Case cases[] = {
        {at("missing.json"), true, "cannot read " + at("missing.json") + ": No such file"},
        {at("folder"), true, "cannot read " + at("folder") + ": it is a folder"},
        {at("folder") + "/", true, "cannot read " + at("folder") + "/: it is a folder"},
        {at("ok.json") + "/", true, "cannot read " + at("ok.json") + "/: Not a directory"},
        {at("fifo"), true, "cannot read " + at("fifo") + ": not a regular file"},
        {"/dev/zero", true, "cannot read /dev/zero: not a regular file"},
        {at("too-large.json"), false, at("too-large.json") + ": larger than 16 MB"},
    };
    for (const Case& c : cases) {
        const auto read = headless::loadScenario(c.path);
        // Null when the scenario loaded, so the assertion has to come before the error is used.
        const auto* error = std::get_if<headless::ScenarioError>(&read);
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(error->unreadable, c.unreadable) << c.path;
        EXPECT_THAT(error->message, StartsWith(c.message));
    }
    EXPECT_TRUE(std::holds_alternative<headless::Scenario>(headless::loadScenario(at("ok.json"))));
    EXPECT_TRUE(std::holds_alternative<headless::Scenario>(headless::loadScenario(at("largest.json"))));
}

// The range check covers keys the scenario does not know too: "unknown.deep[1]" is refused for its
// number, not for its key. Numbers are quoted as they were written, because 1e999 has no finite
// double to print.
TEST(InputFaults, NumbersBeyondADoubleOrAFloatAndDeepNestingAreRefusedAnywhereWithTheirPath) {
    expectRefusals({
        {scenarioWith(R"("unknown": {"deep": [1, 1e999]})"), "unknown.deep[1]: 1e999 is beyond the range of a double"},
        {scenarioWith(R"("frame": -1e400)"), "frame: -1e400 is beyond the range of a double"},
        {scenarioWith(R"("set": {"Shoot._speedMin": 3.5e38})"),
         "set[\"Shoot._speedMin\"]: 3.5e38 is beyond the range of a float"},
        {entry(R"("slider": "GKLevelSlider", "value": -1e39)"),
         "script[0].value: -1e39 is beyond the range of a float"},
        {scenarioWith(R"("set": {"Shoot._speedMin": )" + nested(100000) + "}"), "set[\"Shoot._speedMin\"][0][0][0]"},
        {entry(R"("call": "Shoot.reset", "args": )" + nested(100000)), "script[0].args[0][0]"},
        {entry(R"("touches": 1, "x": )" + nested(1000000)), "nested more than 64 levels deep"},
        {scenarioWith(R"("frames": 3)"), "frames: the key appears twice in its object"},
        {scenarioWith(R"("store": {"a": 1, "a": 2})"), "store.a: the key appears twice"},
    });
    // Right at the limits: 64 levels, the largest float.
    const auto parses = [](const std::string& text) {
        // Parses only, without playing a scenario, so the document need not have a scenario's
        // keys.
        return std::holds_alternative<nlohmann::json>(scenes::JsonFile::parse(text, "d.json"));
    };
    // The enclosing object counts as a level: with 63 lists inside it the depth is 64 and
    // accepted, with 64 lists it is 65 and refused.
    EXPECT_TRUE(parses("{\"a\": " + nested(63) + "}"));
    EXPECT_FALSE(parses("{\"a\": " + nested(64) + "}"));
    // A number too small for a double is no fault: 1e-400 rounds to zero, unlike 1e999, which has
    // no finite value to round to.
    EXPECT_TRUE(parses("[3.4028234e38, -3.4028234e38, 1e-400]"));
}

// Several values are chosen to look harmless once cut to 32 bits: 4294967297 would become 1 frame,
// 4294967301 a seed of 5 and 4294967298 two touches. Checking after the narrowing would let them
// through, so the message must show the number as given. 18446744073709551616 is 2 to the 64th,
// one past the largest unsigned 64-bit integer.
TEST(InputFaults, WholeNumbersAreRangeCheckedIntoTheirFieldNeverWrapped) {
    expectRefusals({
        {R"({"scene": "swipe", "frames": -1})",
         "frames: expected a whole number of frames from 0 to 2147483647, not -1"},
        {R"({"scene": "swipe", "frames": -2147483649})",
         "frames: expected a whole number of frames from 0 to 2147483647, not -2147483649"},
        {R"({"scene": "swipe", "frames": 4294967297})",
         "frames: expected a whole number of frames from 0 to 2147483647, not 4294967297"},
        {R"({"scene": "swipe", "frames": 2147483648})", "not 2147483648"},
        {R"({"scene": "swipe", "frames": 2.5})", "not 2.5"},
        {R"({"scene": "swipe", "frames": 1e20})", "frames: expected a whole number"},
        {R"({"scene": "swipe", "frames": 18446744073709551616})", "frames: expected a whole number"},
        {scenarioWith(R"("seed": 4294967301)"), "seed: expected a whole number from 0 to 4294967295, not 4294967301"},
        {scenarioWith(R"("seed": -1)"), "seed: expected"},
        {scenarioWith(R"("screen": [0, 960])"), "screen[0]: expected whole pixels from 1 to 16384, not 0"},
        {scenarioWith(R"("screen": [640, 4294967297])"), "screen[1]: expected whole pixels"},
        {scenarioWith(R"("screen": [16385, 960])"), "screen[0]"},
        {scenarioWith(R"("frame": -0.5)"), "frame: expected the real seconds a frame takes"},
        {scenarioWith(R"("frame": 61)"), "frame: expected"},
        {scenarioWith(R"("store": {"coins": 2147483648})"),
         "store.coins: expected a whole number from -2147483648 to 2147483647"},
        {scenarioWith(R"("store": {"my coins": -2147483649})"), "store[\"my coins\"]: expected"},
        {scenarioWith(R"("store": {"coins": 1.5})"), "store.coins: expected"},
        {scenarioWith(R"("tune": 0)"), "tune: expected true or false"},
        {entry(R"("touches": 1)", 4294967297), "script[0].frame: expected a frame number from 0 to 2147483647"},
        {entry(R"("touches": 1)", -1), "script[0].frame"},
        {entry(R"("touches": 4294967298)"), "script[0].touches: expected a whole number of touches from 0 to 10"},
        {entry(R"("touches": -1)"), "script[0].touches"},
        {entry(R"("screen": [640, -960])"), "script[0].screen[1]"},
    });
    // Both ends of the ranges belong to them: 0 frames, a frame of 0 or 60 seconds, a screen side
    // of 1 or 16384. A script entry may also name a frame far past the end of the run.
    expectAccepted({
        R"({"scene": "swipe", "frames": 0, "seed": 4294967295, "screen": [16384, 1], "frame": 0})",
        scenarioWith(R"("store": {"coins": -2147483648, "gems": 2147483647}, "frame": 60)"),
        scenarioWith(R"("tune": false)"),
        entry(R"("touches": 10)", 2147483647),
    });
}

// "at" is required for "down" but may be left out for "up". Once given it is checked for either,
// and null counts as given, not as absent.
TEST(InputFaults, PointerPositionsAndWidgetValuesAreCheckedWhateverTheAction) {
    expectRefusals({
        {entry(R"("pointer": "down", "at": [1000001, 0])"),
         "script[0].at[0]: expected pixels from -1000000 to 1000000"},
        {entry(R"("pointer": "move", "at": [0, -1e7])"), "script[0].at[1]"},
        {entry(R"("pointer": "move", "at": ["1", 2])"), "script[0].at[0]: expected pixels"},
        {entry(R"("pointer": "move", "at": [1, 2, 3])"), "script[0].at: expected [x, y] in pixels, not a list"},
        {entry(R"("pointer": "up", "at": [1e300, 0])"), "script[0].at[0]"},
        {entry(R"("pointer": "up", "at": null)"), "script[0].at: expected [x, y]"},
        {entry(R"("pointer": "down")"), "script[0] needs \"at\""},
        {entry(R"("slider": "GKLevelSlider", "value": "high")"), "script[0].value: expected a number, not \"high\""},
        {entry(R"("toggle": "GKBeGoalKeeperToggle", "value": 1)"), "script[0].value: expected true or false, not 1"},
        {entry(R"("pause": 1)"), "script[0].pause: expected true or false"},
        {entry(R"("click": 7)"), "script[0].click: expected an object name, not 7"},
    });
    expectAccepted({entry(R"("pointer": "up", "at": [-1000000, 1000000])"), entry(R"("pointer": "up")")});
}

// The objects named here exist in the scene but are of the wrong kind, which gets a different
// message from an unknown name. A toggle takes both "click" and "toggle"; a slider takes only
// "slider".
TEST(InputFaults, WidgetActionsMustFitTheWidgetTheyName) {
    expectRefusals({
        {entry(R"("click": "GKPredictFactorLabel")"), "\"GKPredictFactorLabel\" is neither a button nor a toggle"},
        {entry(R"("click": "GKLevelSlider")"), "neither a button nor a toggle"},
        {entry(R"("slider": "GKMoveLeftButton", "value": 0.5)"), "\"GKMoveLeftButton\" is not a slider"},
        {entry(R"("toggle": "GKLevelSlider", "value": true)"), "\"GKLevelSlider\" is not a toggle"},
    });
    expectAccepted({entry(R"("click": "GKMoveLeftButton")"), entry(R"("click": "GKBeGoalKeeperToggle")"),
                    entry(R"("slider": "GKLevelSlider", "value": 0.5)"),
                    entry(R"("toggle": "GKBeGoalKeeperToggle", "value": true)")});
}

TEST(InputFaults, NamesInMessagesAreEscapedAndCut) {
    // Pairs of a raw name and its quoted form. The name with a NUL is built with its length, 9,
    // since a plain literal would end at the NUL. Valid UTF-8 such as an accented letter stays as
    // it is, but U+2028 and U+0085 are escaped because they can break a line. Bytes that are not
    // valid UTF-8, among them an overlong form and a surrogate, are written out as \xFF and the
    // like. The cut counts the name's bytes and puts the dots inside the closing quote.
    const std::pair<std::string, std::string> names[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\", R"("say \"hi\" \\")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {std::string("nul\0esc\x1b\x7f", 9), R"("nul\u0000esc\u001B\u007F")"},
        {"caf\xC3\xA9 \xE2\x80\xA8 \xC2\x85", "\"caf\xC3\xA9 \\u2028 \\u0085\""},
        {"bad \xFF \xC3 \xE0\x80\x80 \xED\xA0\x80", R"("bad \xFF \xC3 \xE0\x80\x80 \xED\xA0\x80")"},
        {std::string(100, 'x'), "\"" + std::string(MessageText::kNameBytes, 'x') + "...\""},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(MessageText::quoted(name), expected);

    // Through a whole refusal: a huge scene name, keys full of control characters, a path of many
    // long keys.
    std::string longPath;
    // Seventy objects, each the value of a 39-byte key, go past the 64-level limit. The path down
    // to that level would take about 2500 bytes, so the message has to shorten it.
    for (int i = 0; i < 70; ++i)
        longPath += "{\"" + std::string(39, 'k') + "\": ";
    longPath += "0" + std::string(70, '}');
    const std::string hostile = "\\u0000\\n\\u001b[31m\\u2028";
    // The 10 MiB scene name stays below the file size limit, so it gets as far as the scene
    // lookup. The raw FF byte is a syntax error at column 12, right after the 11 characters that
    // open the value.
    expectRefusals({
        {R"({"scene": ")" + std::string(10 << 20, 'S') + R"(", "frames": 1})", "unknown scene \"SSSS"},
        {R"({"scene": "a\nb", "frames": 1})", "unknown scene \"a\\nb\""},
        {scenarioWith("\"" + hostile + "\": 1"), "unknown key \"\\u0000\\n\\u001B[31m\\u2028\" in the scenario"},
        {entry(R"("click": "x\u0007y")"), "unknown object \"x\\u0007y\""},
        {scenarioWith(R"("until": "\n")"), "unknown event \"\\n\""},
        {"{\"scene\": \"\xFF\"}", "s.json:1:12: syntax error"},
        {"{\"scene\": \"" + std::string(1 << 20, 'u'), "s.json:1:"},
        {longPath, "kkkkkkkk...: nested more than 64 levels deep"},
        // Calls and tunables are named as the scene's classes are, so only such names get that far.
        {entry(R"("call": "Shoot.reset\u001b[2J")"),
         "script[0].call: expected \"Class.operation\", not \"Shoot.reset\\u001B[2J\""},
        {entry(R"("call": ")" + std::string(200, 'C') + R"(.x")"),
         "script[0].call: expected \"Class.operation\", not \"CCCC"},
        {scenarioWith(R"("set": {"Shoot._speed Min": 1})"), "set: expected an object of \"Class.field\": value"},
        {entry(R"("set": {"Shoot": {"a.b": 1}})"), "script[0].set.Shoot: expected"},
    });
}

// Scene data goes through readSceneData rather than the scenario loader, yet must give the same
// kinds of refusal, led by the full path of the file.
TEST(InputFaults, SceneDataFilesHaveTheSameLimits) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "config");
    engine::World world;
    world.resources().setRoot(assets.path());
    // Rewrites the one data file, so no case sees the text of another, and returns the message, or
    // an empty string when the data was accepted. The message is copied out because the pointer
    // looks into a local result.
    const auto error = [&](const std::string& text) {
        std::ofstream(assets.path() / "config/data.json", std::ios::trunc) << text;
        auto read = scenes::readSceneData(world, "config/data");
        const auto* message = std::get_if<std::string>(&read);
        return message ? *message : std::string();
    };
    const std::string file = (assets.path() / "config/data.json").string();
    EXPECT_THAT(error(R"({"Shoot": {"_speedMin": 1e999}})"),
                HasSubstr(": Shoot._speedMin: 1e999 is beyond the range of a double"));
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so this meets a
    // different limit from the 1e999 above.
    EXPECT_THAT(error(R"({"Shoot": {"_speedMin": 1e39}})"),
                StartsWith(file + ": Shoot._speedMin: 1e39 is beyond the range of a float"));
    EXPECT_THAT(error(R"({"curves": )" + nested(5000) + "}"), HasSubstr("nested more than 64 levels deep"));
    EXPECT_THAT(error(R"({"Shoot": 1, "Shoot": 2})"), HasSubstr("Shoot: the key appears twice"));
    // Blanks alone are no JSON document, so getting the size message shows that the length is
    // judged before the content.
    EXPECT_THAT(error(std::string(scenes::JsonFile::kMaxBytes + 1, ' ')), StartsWith(file + ": larger than 16 MB"));
    // An ordinary value must pass, or the refusals above would prove little.
    EXPECT_EQ(error(R"({"Shoot": {"_speedMin": 20}})"), "");
}
