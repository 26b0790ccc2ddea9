// A judged kick's share code plays its turn again exactly, "Share" shows it after the verdict,
// and a code that is garbled, tampered with, from another build or too big is refused in one line.
#include "ScenarioTestRun.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/TextLabel.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "headless/scenario/ShareCode.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using headless::ShareCode;

// A file that does not load first records its message as a failure; std::get then throws
// std::bad_variant_access, which ends the test.
headless::Scenario scenarioFile(const std::filesystem::path& file) {
    auto parsed = headless::loadScenario(file);
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) ADD_FAILURE() << error->message;
    return std::get<headless::Scenario>(std::move(parsed));
}

// The trace's lines of these frames, the end line left out.
std::string linesOf(const std::string& trace, int first, int last) {
    std::istringstream lines(trace);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(R"("event":"end")") != std::string::npos) continue;
        // Reads the number after the line's first colon, so the frame must be the first field:
        // {"frame":12,... gives 12. Text with no number there makes std::stoi throw.
        const int frame = std::stoi(line.substr(line.find(':') + 1));
        if (frame >= first && frame <= last) kept += line + "\n";
    }
    return kept;
}

// Null both when no object has the name and when the one found is not active in the hierarchy, so
// callers can use the result as a yes or no.
const engine::SceneObject* shown(engine::World& world, const char* name) {
    const engine::SceneObject* object = world.find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// Drops the newlines and spaces of the label's text, so that it can be compared with the code as
// shareCode() returns it.
std::string withoutWhitespace(const std::string& text) {
    std::string compact;
    for (const char c : text)
        if (c != '\n' && c != ' ') compact += c;
    return compact;
}

// A run that is refused, or ends with no verdict, leaves turn, trace and code empty; callers check
// turn before using the rest.
struct Played {
    std::string trace;
    std::optional<headless::ScenarioSession::JudgedTurn> turn;
    std::string code; // the turn's code as "Share" showed it
    bool shareBeforeVerdict = false;
};

// Plays an example to its first verdict, then presses "Share" and reads the code it shows.
Played playToFirstVerdict(headless::Scenario scenario) {
    Played played;
    scenario.until.reset(); // the run goes on past the verdict, for the press on "Share"
    std::ostringstream out;
    headless::ScenarioSession session(std::move(scenario), &out);
    // The trace is read from `out`, so the session is told not to keep the lines as well.
    session.trace().setKeepLines(false);
    if (auto error = session.prepare()) {
        ADD_FAILURE() << *error;
        return played;
    }
    // Steps until a turn is judged or step() returns false. The verdict is looked for again after
    // each step, so a button that appears in the very step that judges the kick does not count as
    // early. Once seen too early, the flag stays set.
    while (session.judgedTurns().empty() && session.step())
        played.shareBeforeVerdict =
            played.shareBeforeVerdict || (session.judgedTurns().empty() && shown(session.world(), "ShareButton"));
    if (session.judgedTurns().empty()) return played;
    played.turn = session.judgedTurns().front();
    // Copied before the press on "Share", so that nothing written by the extra step gets into the
    // trace that is compared.
    played.trace = out.str();
    EXPECT_TRUE(shown(session.world(), "ShareButton")) << "no Share button after the verdict";
    EXPECT_FALSE(shown(session.world(), "ShareCodePanel"));
    // The panel must be hidden before this click and shown after a single step.
    session.act(headless::command::Click{0, "ShareButton"});
    session.step();
    EXPECT_TRUE(shown(session.world(), "ShareCodePanel"));
    if (const engine::SceneObject* label = session.world().find("ShareCodeLabel"))
        played.code = withoutWhitespace(label->getComponent<engine::TextLabel>()->text());
    // Compares the screen with the session's own code for the turn. A missing label leaves
    // played.code empty, which fails here if the session has a code to give.
    EXPECT_EQ(played.code, session.shareCode(*played.turn).value_or("")) << "the code on screen is not the turn's";
    return played;
}

// When prepare() refuses, the result is the refusal's text in place of trace lines, and nothing is
// played.
std::string traceOf(headless::Scenario scenario) {
    std::ostringstream out;
    headless::ScenarioSession session(std::move(scenario), &out);
    session.trace().setKeepLines(false);
    if (auto error = session.prepare()) return "refused: " + *error;
    session.run();
    return out.str();
}

} // namespace

// Every example with a kick: the code "Share" shows after its first verdict plays that turn again
// to the same trace lines, the verdict among them.
TEST(ShareCode, EveryExampleKicksCodeReplaysItsTurnToTheSameTrace) {
    int kicked = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(SETPIECE_SOURCE_DIR) + "/examples")) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().filename().string());
        const Played original = playToFirstVerdict(scenarioFile(file.path()));
        // Examples without a verdict are skipped, so the count of kicks is checked after the loop:
        // otherwise the test could pass with nothing compared.
        if (!original.turn) continue;
        ++kicked;
        EXPECT_FALSE(original.shareBeforeVerdict) << "Share offered before any verdict";
        auto decoded = ShareCode::decode(original.code);
        // The streamed message is evaluated only when the assertion fails, so
        // std::get<std::string> is not reached while `decoded` holds a turn.
        ASSERT_TRUE(std::holds_alternative<ShareCode::Turn>(decoded)) << std::get<std::string>(decoded);
        const ShareCode::Turn& turn = std::get<ShareCode::Turn>(decoded);
        EXPECT_EQ(turn.firstFrame, original.turn->firstFrame);
        EXPECT_EQ(turn.lastFrame, original.turn->lastFrame);
        const std::string watched = traceOf(turn.scenario);
        // Both traces are cut to the turn's own frames, so lines that either run writes outside
        // them do not affect the result.
        const std::string turnLines = linesOf(original.trace, turn.firstFrame, turn.lastFrame);
        // Requires the verdict among the expected lines, which also keeps two empty strings from
        // passing as equal.
        EXPECT_NE(turnLines.find("GoalDetermine.EventFinishShoot"), std::string::npos);
        EXPECT_EQ(linesOf(watched, turn.firstFrame, turn.lastFrame), turnLines);
    }
    EXPECT_GE(kicked, 7);
}

// A later turn starts from all the turns before it: the duel's last judged kick, shared at the
// end of the run, plays again to the same lines.
TEST(ShareCode, ATurnLateInARunReplaysFromEverythingBeforeIt) {
    std::ostringstream out;
    headless::ScenarioSession session(scenarioFile(std::string(SETPIECE_SOURCE_DIR) + "/examples/duel-2p.json"), &out);
    session.trace().setKeepLines(false);
    // prepare() returns an error only on refusal, so an empty result means that the session is
    // ready to run.
    ASSERT_FALSE(session.prepare());
    session.run();
    // Three judged turns, and a last one that starts after frame 0, make sure there is earlier
    // play for the code to reproduce.
    ASSERT_GE(session.judgedTurns().size(), 3u);
    const auto last = session.judgedTurns().back();
    ASSERT_GT(last.firstFrame, 0);
    auto decoded = ShareCode::decode(session.shareCode(last).value_or(""));
    ASSERT_TRUE(std::holds_alternative<ShareCode::Turn>(decoded)) << std::get<std::string>(decoded);
    EXPECT_EQ(linesOf(traceOf(std::get<ShareCode::Turn>(decoded).scenario), last.firstFrame, last.lastFrame),
              linesOf(out.str(), last.firstFrame, last.lastFrame));
}

namespace {

// A code of this build for the payload, framed right.
std::string framed(const std::string& payload) {
    // Claims version 1, this build's identity and the payload's true size, so a refusal of such a
    // code must come from the payload. Cases that need a false version, build or size call
    // ShareCode::frame themselves.
    return ShareCode::frame(1, ShareCode::buildIdentity(), static_cast<std::uint32_t>(payload.size()), payload);
}

// Ten frames are numbered 0 to 9, so the turn [0,9] spans the whole run. The refused turn [0,20]
// further down has the same run but ends past it.
constexpr const char* kTurn = R"({"scenario":{"scene":"swipe","frames":10,"script":[]},"turn":[0,9]})";

} // namespace

TEST(ShareCode, ACodeThatDoesNotDecodeOrMatchThisBuildIsRefusedInOneLine) {
    const std::string good =
        ShareCode::frame(1, ShareCode::buildIdentity(), static_cast<std::uint32_t>(std::string(kTurn).size()), kTurn);
    // The good code has to decode first: the damaged ones are made from it, and their refusals
    // would prove nothing if it were refused too.
    ASSERT_TRUE(std::holds_alternative<ShareCode::Turn>(ShareCode::decode(good)))
        << std::get<std::string>(ShareCode::decode(good));
    // Pasted across lines, it still reads.
    ASSERT_TRUE(std::holds_alternative<ShareCode::Turn>(
        ShareCode::decode(" " + good.substr(0, 9) + "\n" + good.substr(9) + "\n")));
    std::string flipped = good;
    // Index 12 lies past the "SP-" prefix. The character always changes, and the length stays the
    // same, so the case reaches the checksum instead of failing as garbled.
    flipped[12] = flipped[12] == 'A' ? 'B' : 'A';
    // Another commit's identity.
    const std::string foreign =
        ShareCode::buildIdentity() == "5a5a5a5a5a5a5a5a" ? "a5a5a5a5a5a5a5a5" : "5a5a5a5a5a5a5a5a";
    // 2 MiB of one repeated character compresses to very little, so a short code can claim a
    // payload of 2097152 bytes.
    const std::string bomb(2u << 20, ' ');
    // The 3000 spaces go in after the opening brace, where JSON allows them, so the payload is
    // still a valid turn. Its code claims 100 bytes, and inflating gives over 3000.
    const std::string bigTurn = std::string(kTurn).insert(1, std::string(3000, ' '));

    // `says` is a piece of the expected refusal: matching it shows that the intended check refused
    // the code, not another one. The bad character replaces one at index 20 and keeps the length,
    // while the two cases after it make the code three characters and one character shorter.
    const struct {
        const char* what;
        std::string code;
        const char* says;
    } cases[] = {
        {"empty", "  \n", "empty"},
        {"not a code", "{\"scene\": \"swipe\"}", "does not start with"},
        {"a bad character", good.substr(0, 20) + "*" + good.substr(21), "a character no share code has"},
        {"cut short", good.substr(0, good.size() - 3), "garbled"},
        {"one character lost", good.substr(0, 10) + good.substr(11), "garbled"},
        {"a character changed", flipped, "checksum"},
        {"another version",
         ShareCode::frame(2, ShareCode::buildIdentity(), static_cast<std::uint32_t>(std::string(kTurn).size()), kTurn),
         "version 2"},
        {"another build", ShareCode::frame(1, foreign, static_cast<std::uint32_t>(std::string(kTurn).size()), kTurn),
         "another build"},
        {"claims more than a code may hold", ShareCode::frame(1, ShareCode::buildIdentity(), 2u << 20, bomb),
         "more than"},
        {"inflates past what it claims", ShareCode::frame(1, ShareCode::buildIdentity(), 100, bigTurn),
         "does not inflate"},
        {"far too long", "SP-" + std::string(ShareCode::kMaxChars * 3, 'A'), "longer than"},
        {"not a turn", ShareCode::frame(1, ShareCode::buildIdentity(), 2, "[]"), "not a turn"},
        {"a turn past its run", framed(R"({"scenario":{"scene":"swipe","frames":10},"turn":[0,20]})"), "turn"},
        {"a bad script entry",
         framed(
             R"({"scenario":{"scene":"swipe","frames":10,"script":[{"frame":1,"pointer":"sideways"}]},"turn":[0,9]})"),
         "script[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = ShareCode::decode(c.code);
        // Stops at the first code that decodes, since std::get on a turn would throw in the next
        // statement.
        ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
        const std::string& refusal = std::get<std::string>(decoded);
        EXPECT_TRUE(testsupport::isOneLine(refusal)) << refusal.substr(0, 300);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}

// Names are the scene's to check: a code that decodes but names what this build lacks is refused
// when its run is prepared, in one line, before anything plays.
TEST(ShareCode, ACodeNamingAnUnknownSceneOrCallIsRefusedBeforeItPlays) {
    const char* payloads[] = {
        R"({"scenario":{"scene":"beach","frames":10},"turn":[0,9]})",
        R"({"scenario":{"scene":"swipe","frames":10,"script":[{"frame":2,"call":"Shoot.fly"}]},"turn":[0,9]})"};
    for (const std::string payload : payloads) {
        auto decoded = ShareCode::decode(framed(payload));
        ASSERT_TRUE(std::holds_alternative<ShareCode::Turn>(decoded)) << std::get<std::string>(decoded);
        headless::ScenarioSession session(std::get<ShareCode::Turn>(decoded).scenario);
        // Neither step() nor run() is called, so the refusal has to come from preparation alone.
        const auto error = session.prepare();
        ASSERT_TRUE(error) << payload;
        EXPECT_TRUE(testsupport::isOneLine(*error)) << *error;
    }
}

// The command line: `run --watch` writes the turn's trace, and refuses a bad code in one line
// with exit code 2.
TEST(ShareCode, RunWatchPlaysACodeAndRefusesABadOne) {
    // Runs the program through the shell and returns its exit code and standard output. popen()
    // reads one stream only, so standard error goes to a file, whose name holds the process id to
    // keep test processes running at once apart.
    const auto run = [](const std::string& code, std::string& err) {
        const auto errFile = std::filesystem::temp_directory_path() / ("setpiece-watch-" + std::to_string(getpid()));
        std::string out;
        FILE* program =
            popen((std::string(SETPIECE_BINARY) + " run --watch '" + code + "' 2>" + errFile.string()).c_str(), "r");
        std::array<char, 1 << 16> chunk{};
        // Reads to the end before pclose(), which closes the pipe before it waits: a program still
        // writing would then be cut off.
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), program)) > 0;)
            out.append(chunk.data(), n);
        const int status = pclose(program);
        // The error file is read after pclose() has waited for the program, when its output is
        // complete.
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(errFile);
        return std::make_pair(WEXITSTATUS(status), out);
    };
    const Played kick = playToFirstVerdict(scenarioFile(std::string(SETPIECE_SOURCE_DIR) + "/examples/kick.json"));
    std::string err;
    const auto [code, trace] = run(kick.code, err);
    EXPECT_EQ(code, 0) << err;
    // Compared from frame 0, not from the turn's first frame, so the play leading up to the kick
    // must match as well.
    EXPECT_EQ(linesOf(trace, 0, kick.turn->lastFrame), linesOf(kick.trace, 0, kick.turn->lastFrame));
    // Overwrites the last five characters and keeps the length. `err` is assigned anew by each
    // run, so it now holds only this one's output.
    const auto [badCode, nothing] = run(kick.code.substr(0, kick.code.size() - 5) + "AAAAA", err);
    EXPECT_EQ(badCode, 2);
    EXPECT_TRUE(nothing.empty());
    // Exactly one newline means that the refusal is all the program wrote to standard error.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("setpiece run: share code: garbled"), std::string::npos) << err;
}
