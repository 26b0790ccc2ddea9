/*
 * Runs the whole program with one argument list after another and checks what its caller sees: the
 * exit code, the printed line and the files left on disk. Most tests hand a table of commands to
 * expectExits, which plays each row and holds it to the same rules. Rows expect either
 * kExitRefused, for a request the program will not take up, or kExitFailed, for one that went
 * wrong on a file or in a comparison. Files are prepared in a temporary folder before the table
 * runs, and several tests look at them again afterwards to show that a refused command changed
 * nothing.
 */
#include "ProgramRun.hpp"

#include "app/desktop/ExitCode.hpp"
#include "engine/core/Resources.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;

namespace {

// One command and what it must answer. The message is matched as a substring, so a row names just
// the part that tells its problem from others, often the option or the value that was turned down.
struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;          // part of the one line printed
    std::string environment = {}; // for env(1), as ProgramRun takes it
};

// The checks are EXPECT and not ASSERT, so one bad row does not hide the rows after it. The
// arguments are joined into a command string just to name the row in a failure.
void expectExits(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::of(c.arguments, c.environment);
        std::string command;
        for (const std::string& argument : c.arguments)
            command += " " + argument;
        EXPECT_EQ(run.exitCode, c.exitCode) << command << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << command;
        // The problem in one line of its own (a balance table may come before it).
        std::istringstream lines(run.output);
        // rfind with position 0 matches at the start of the line alone, so a path or message with
        // "setpiece" further along is not counted. Each match adds 1, and the sum must be exactly
        // 1: neither a silent exit nor a problem told twice passes.
        int ours = 0;
        for (std::string line; std::getline(lines, line);)
            ours += line.rfind("setpiece", 0) == 0;
        EXPECT_EQ(ours, 1) << command << "\n" << run.output;
    }
}

} // namespace

TEST(CommandLine, ProblemsWithTheCommandLineAreRefusalsInOneLine) {
    // Number options are tried just past their limits as well as with text: 1001 for --fps, 0 and
    // 257 for --jobs with its range of 1 to 256, 1.01 for --render-scale. "nan" and "0.75x" are
    // there because a number parser may accept the one and stop early in the other. The scene name
    // holds a real line break, which has to come back escaped as \n or the refusal would spread
    // over two lines.
    expectExits({
        {{"--bogus"}, app::kExitRefused, "setpiece: The following argument was not expected: --bogus"},
        {{"run"}, app::kExitRefused, "scenario is required"},
        {{"balance", "extra"}, app::kExitRefused, "extra"},
        {{"balance", "--plot"}, app::kExitRefused, "--plot"},
        {{"balance", "--plot", "p.svg", "--campaign"}, app::kExitRefused, "excludes"},
        {{"balance", "--plot", "p.svg", "--out", "t.csv"}, app::kExitRefused, "excludes"},
        {{"--screenshot", "x.png"}, app::kExitRefused, "--frames"},
        {{"--screenshot", "x.png", "--frames", "0"}, app::kExitRefused, "--frames"},
        {{"--screenshot", "x.png", "--frames", "99999999999"}, app::kExitRefused, "--frames"},
        {{"--msaa", "maybe"}, app::kExitRefused, "--msaa: wants one of auto, off, on, not \"maybe\""},
        {{"--still-layer", "1"}, app::kExitRefused, "--still-layer: wants one of off, on, not \"1\""},
        {{"--bench-frames", "-5"}, app::kExitRefused, "--bench-frames: Value -5 not in range 1 to 5184000"},
        {{"--fps", "-1"}, app::kExitRefused, "--fps"},
        {{"--fps", "1001"}, app::kExitRefused, "--fps"},
        {{"--fps", "sixty"}, app::kExitRefused, "--fps"},
        {{"--render-scale", "0.2"},
         app::kExitRefused,
         "--render-scale wants auto or a number from 0.25 to 1, not \"0.2\""},
        {{"--render-scale", "1.01"}, app::kExitRefused, "not \"1.01\""},
        {{"--render-scale", "nan"}, app::kExitRefused, "not \"nan\""},
        {{"--render-scale", "0.75x"}, app::kExitRefused, "not \"0.75x\""},
        {{"--size", "10x10"}, app::kExitRefused, "--size wants WIDTHxHEIGHT"},
        {{"--size", "99999x960"}, app::kExitRefused, "not \"99999x960\""},
        {{"--scene", "a\nb"}, app::kExitRefused, "unknown scene \"a\\nb\""},
        {{"run", "s.json", "--trace", ""}, app::kExitRefused, "--trace: wants a file, not an empty name"},
        {{"balance", "--out", ""}, app::kExitRefused, "--out: wants a file, not an empty name"},
        {{"balance", "--jobs", "0"}, app::kExitRefused, "--jobs wants a number of jobs from 1 to 256, not \"0\""},
        {{"balance", "--campaign", "--jobs", "-3"}, app::kExitRefused, "not \"-3\""},
        {{"balance", "--striker", "--jobs", "257"}, app::kExitRefused, "not \"257\""},
        {{"balance", "--jobs", "4x"}, app::kExitRefused, "not \"4x\""},
        {{"balance", "--jobs", ""}, app::kExitRefused, "not \"\""},
        {{"balance", "--jobs"}, app::kExitRefused, "--jobs"},
    });
}

TEST(CommandLine, FilesThatCannotBeReadOrWrittenExitWithOneAndRefusedScenariosWithTwo) {
    testsupport::TempDir folder;
    const std::string ok = (folder.path() / "ok.json").string();
    const std::string refused = (folder.path() / "refused.json").string();
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before any program reads it.
    std::ofstream(ok) << R"({"scene": "swipe", "frames": 3})";
    // 1e999 is well-formed as a JSON number but larger than a double can hold, so the file can be
    // read and it is the value that is refused.
    std::ofstream(refused) << R"({"scene": "swipe", "frames": 1e999})";
    // The device files reach failures an ordinary path does not. /dev/zero never ends, so it has
    // to be turned down by its kind and not by reading it. /dev/full opens normally and then fails
    // each write for lack of space, so those rows pass only if the program checks its writes; the
    // /nonexistent rows fail already at opening.
    expectExits({
        {{"run", "/nonexistent.json"}, app::kExitFailed, "setpiece run: cannot read /nonexistent.json"},
        {{"run", folder.path().string()}, app::kExitFailed, "it is a folder"},
        {{"run", ok + "/"}, app::kExitFailed, "cannot read " + ok + "/"},
        {{"run", "/dev/zero"}, app::kExitFailed, "not a regular file"},
        {{"run", refused}, app::kExitRefused, "frames: 1e999 is beyond the range of a double"},
        {{"run", ok, "--trace", "/dev/full"}, app::kExitFailed, "cannot write the trace to /dev/full"},
        {{"run", ok, "--trace", "/nonexistent/trace.jsonl"}, app::kExitFailed, "cannot write"},
        {{"--script", "/nonexistent.json"}, app::kExitFailed, "setpiece: cannot read /nonexistent.json"},
        {{"--script", refused, "--screenshot", "x.png", "--frames", "1"}, app::kExitRefused, "1e999"},
        {{"--screenshot", "/dev/full", "--frames", "1", "--size", "64x64"}, app::kExitFailed, "cannot write /dev/full"},
        {{"balance", "--out", "/dev/full"}, app::kExitFailed, "setpiece balance: cannot write /dev/full"},
        // Refused before any report is played.
        {{"balance", "--plot", "/nonexistent/plot.svg"},
         app::kExitFailed,
         "setpiece balance: cannot write /nonexistent/plot.svg"},
    });
}

// Options of the window given before a command are refused, never ignored; the data folder before
// `run` is the run's, as it is the window's.
TEST(CommandLine, OptionsBeforeACommandApplyToItOrAreRefused) {
    testsupport::TempDir folder;
    const std::string ok = (folder / "ok.json").string();
    std::ofstream(ok) << R"({"scene": "swipe", "frames": 3, "store": {"coins": 7}})";
    const std::string data = (folder / "data").string();
    // The same --data-dir is refused before balance, accepted before run, and refused again when
    // it is given on both sides of run, even with equal values.
    expectExits({
        {{"--scene", "menu", "run", ok}, app::kExitRefused, "--scene is an option of the window"},
        {{"--size", "64x64", "run", ok}, app::kExitRefused, "--size is an option of the window"},
        {{"--screenshot", "x.png", "--frames", "1", "run", ok}, app::kExitRefused, "--screenshot is an option"},
        {{"--tune", "balance"}, app::kExitRefused, "--tune is an option of the window"},
        {{"--data-dir", data, "balance"}, app::kExitRefused, "setpiece balance keeps no store"},
        {{"--data-dir", data, "run", ok, "--data-dir", data}, app::kExitRefused, "both before and after run"},
        {{"--data-dir", "", "run", ok}, app::kExitRefused, "wants a folder, not an empty name"},
        {{"run", ok, "--data-dir", ""}, app::kExitRefused, "wants a folder, not an empty name"},
    });
    // The refused rows above named this folder, so its absence shows they were turned down before
    // a store was made. This has to come before the run below, which does create it.
    EXPECT_FALSE(std::filesystem::exists(data));

    // The accepted counterpart: the scenario's 7 coins must be found in the store under the folder
    // given before the command.
    const ProgramRun run = ProgramRun::of({"--data-dir", data, "run", ok});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto store = engine::KeyValueStore::open(folder / "data" / "store.sqlite");
    // Stops here on a store that did not open, as the next line goes through the pointer.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("coins"), 7);
}

// An output is never written over what the command reads or keeps, under any of its names.
TEST(CommandLine, AnOutputThatNamesAnInputOrTheStoreIsRefused) {
    testsupport::TempDir folder;
    const std::string scenario = R"({"scene": "swipe", "frames": 3})";
    const std::string ok = (folder / "ok.json").string();
    std::ofstream(ok) << scenario;
    // A second name for the scenario. The row that uses it also puts a "." in the path, so
    // comparing the names as text would miss that both are one file.
    std::filesystem::create_symlink(ok, folder / "link.json");
    const std::string data = (folder / "data").string();
    // A copy of the game's data files as its asset folder, so that a fault here spoils only the copy.
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::copy(engine::Resources().root() / "config", folder / "assets" / "config");
    // Goes to the rows that aim at the keeper's data, as their last member. The other rows run
    // with the usual asset folder.
    const std::string assets = "SETPIECE_ASSETS=" + (folder / "assets").string();
    const std::string keeperData = (folder / "assets" / "config" / "keeper.json").string();
    // Read before the commands run, to be compared with the file after them.
    const std::string keeperBytes = testsupport::readBytes(keeperData);
    expectExits({
        {{"run", ok, "--trace", ok}, app::kExitRefused, "names the scenario"},
        {{"run", ok, "--trace", (folder / "." / "link.json").string()}, app::kExitRefused, "names the scenario"},
        {{"run", ok, "--data-dir", data, "--trace", data + "/store.sqlite"}, app::kExitRefused, "a file of the store"},
        {{"--data-dir", data, "run", ok, "--trace", data + "/store.sqlite-wal"}, app::kExitRefused, "of the store"},
        {{"run", ok, "--trace", keeperData}, app::kExitRefused, "the game's asset folder", assets},
        {{"balance", "--out", keeperData}, app::kExitRefused, "--out \"" + keeperData + "\" names a file in", assets},
        {{"balance", "--plot", keeperData}, app::kExitRefused, "--plot", assets},
        {{"--script", ok, "--screenshot", ok, "--frames", "1"}, app::kExitRefused, "names the scenario"},
    });
    // The exit code alone would not show a file emptied first and refused afterwards, so the
    // contents are compared as well.
    EXPECT_EQ(testsupport::readBytes(ok), scenario);
    EXPECT_EQ(testsupport::readBytes(keeperData), keeperBytes);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "store.sqlite-wal"));
}

TEST(CommandLine, AStorePathTooLongForSqliteIsRefusedNamingTheLimitAndLeavesNothingBehind) {
    testsupport::TempDir folder;
    const std::string ok = (folder / "ok.json").string();
    std::ofstream(ok) << R"({"scene": "swipe", "frames": 3})";
    // Longer than a refusal line shows whole, too.
    auto data = folder / "made";
    // Seven parts, a to g, of 200 bytes and a separator each add 1407 bytes, far over the 504.
    // Each part alone stays under the usual 255-byte limit for a file name, so the length of the
    // whole path is what is refused.
    for (char part = 'a'; part < 'h'; ++part)
        data /= std::string(200, part);
    expectExits({
        {{"run", ok, "--data-dir", data.string()}, app::kExitRefused, "over the 504 bytes SQLite can open"},
    });
    // Looks at the topmost new folder: creating even the first step of the path before the refusal
    // would leave it behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "made"));
}

// A run recorded with --record-commands plays again from its trace alone, writing it byte for
// byte, a frame-0 widget press of a driver's included; a trace edited anywhere is caught, whether
// where the replay reads it (refused before playing) or in what the run wrote (told at the end).
TEST(CommandLine, ReplayPlaysARecordedRunAgainAndCatchesAnEditedTrace) {
    testsupport::TempDir folder;
    const std::string kick = (folder / "kick.json").string();
    // The run ends at the shot's verdict, with 400 frames as the upper bound. The verdict is
    // needed further down, where it is turned round in the trace.
    std::ofstream(kick) << R"({"scene": "swipe", "frames": 400, "until": "GoalDetermine.EventFinishShoot", "script": [
        {"frame": 1, "call": "Shoot.reset", "args": [0, -18]}, {"frame": 2, "pointer": "down", "at": [320, 200]},
        {"frame": 4, "pointer": "move", "at": [330, 700]}, {"frame": 5, "pointer": "up"}]})";
    const std::string recorded = (folder / "kick.jsonl").string();
    const std::string again = (folder / "again.jsonl").string();
    // An ASSERT, because everything after it reads this recording.
    ASSERT_EQ(ProgramRun::of({"run", kick, "--record-commands", "--trace", recorded}).exitCode, 0);
    const ProgramRun replay = ProgramRun::of({"run", "--replay", recorded, "--trace", again});
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(testsupport::readBytes(again), testsupport::readBytes(recorded));

    // A driver's press at frame 0 (which a scenario file may not hold).
    const std::string driven = (folder / "driven.jsonl").string();
    // Written by hand with three lines: the scenario, the press and the end. It lacks the events a
    // real run writes in between, so replaying it is expected to fail at the comparison.
    std::ofstream(driven)
        << R"({"frame":0,"time":0.0,"real":0.0,"event":"scenario","scenario":{"scene":"swipe","frames":40}})"
        << "\n"
        << R"({"frame":0,"time":0.0,"real":0.0,"event":"command","command":{"click":"NewTurnRandomButton"}})"
        << "\n"
        << R"({"frame":39,"event":"end"})"
        << "\n";
    // The failed replay still writes its own full trace here, and that one is genuine, so the next
    // replay must reproduce it.
    const std::string drivenAgain = (folder / "driven-again.jsonl").string();
    EXPECT_EQ(ProgramRun::of({"run", "--replay", driven, "--trace", drivenAgain}).exitCode, app::kExitFailed)
        << "a hand-made trace is not the one its run writes";
    // The trace goes over the hand-made file, which is no longer needed. From here on `driven`
    // holds what the second replay wrote.
    const ProgramRun drivenReplay = ProgramRun::of({"run", "--replay", drivenAgain, "--trace", driven});
    EXPECT_EQ(drivenReplay.exitCode, 0) << drivenReplay.output;
    // The press took effect: the event is not in the hand-made lines, so it can come only from the
    // run.
    EXPECT_THAT(testsupport::readBytes(driven), HasSubstr("Shoot.EventDidPrepareNewTurn"));

    std::string text = testsupport::readBytes(recorded);
    const std::string edited = (folder / "edited.jsonl").string();
    // The verdict turned round.
    const auto verdict = text.find("\"isGoal\":");
    ASSERT_NE(verdict, std::string::npos);
    // The searched text is 9 characters long, so the value starts at verdict + 9. "true" ends at
    // verdict + 13 and "false" at verdict + 14, where the rest of the trace is taken up again.
    const bool goal = text.compare(verdict + 9, 4, "true") == 0;
    // The line stays valid JSON with the opposite value, so reading the trace finds nothing wrong
    // and the difference shows only against what the replay writes.
    std::ofstream(edited) << text.substr(0, verdict) << (goal ? "\"isGoal\":false" : "\"isGoal\":true")
                          << text.substr(verdict + (goal ? 13 : 14));
    const std::string garbled = (folder / "garbled.jsonl").string();
    // Three bytes in the middle give way to a line break: of 1000 bytes, 0 to 499 and 503 to 999
    // remain. A line cut in two this way no longer parses, so this trace is refused before
    // playing.
    std::ofstream(garbled) << text.substr(0, text.size() / 2) << "\n" << text.substr(text.size() / 2 + 3);
    // No --trace is needed for the comparison: the edited recording is caught without one. The
    // scenario file stands in one row as a trace, and is refused at its first line.
    expectExits({
        {{"run", "--replay", edited}, app::kExitFailed, "the replay's trace differs from " + edited + " at line"},
        {{"run", "--replay", garbled}, app::kExitRefused, "setpiece run: " + garbled + " line"},
        {{"run", "--replay", kick}, app::kExitRefused, kick + " line 1"},
        {{"run", "--replay", "/nonexistent.jsonl"}, app::kExitFailed, "cannot read /nonexistent.jsonl"},
        {{"run", "--replay", recorded, "--trace", recorded}, app::kExitRefused, "names the trace to replay"},
        {{"run", "--replay", recorded, "--data-dir", (folder / "data").string()},
         app::kExitRefused,
         "--replay plays on a store in memory"},
        {{"run", kick, "--record-commands", "--data-dir", (folder / "data").string()},
         app::kExitRefused,
         "--record-commands plays on a store in memory"},
        {{"run", kick, "--replay", recorded}, app::kExitRefused, "excludes"},
        {{"run", "--replay", recorded, "--record-commands"}, app::kExitRefused, "excludes"},
    });
    // One row above named the recording as its own output, so it must still hold what was read
    // before the table ran.
    EXPECT_EQ(testsupport::readBytes(recorded), text);
}
