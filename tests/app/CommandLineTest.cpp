#include "ProgramRun.hpp"

#include "app/desktop/ExitCode.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;

namespace {

struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message; // part of the one line printed
};

void expectExits(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::of(c.arguments);
        std::string command;
        for (const std::string& argument : c.arguments)
            command += " " + argument;
        EXPECT_EQ(run.exitCode, c.exitCode) << command << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << command;
        // The problem in one line of its own (a balance table may come before it).
        std::istringstream lines(run.output);
        int ours = 0;
        for (std::string line; std::getline(lines, line);)
            ours += line.rfind("setpiece", 0) == 0;
        EXPECT_EQ(ours, 1) << command << "\n" << run.output;
    }
}

} // namespace

TEST(CommandLine, ProblemsWithTheCommandLineAreRefusalsInOneLine) {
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
    });
}

TEST(CommandLine, FilesThatCannotBeReadOrWrittenExitWithOneAndRefusedScenariosWithTwo) {
    testsupport::TempDir folder;
    const std::string ok = (folder.path() / "ok.json").string();
    const std::string refused = (folder.path() / "refused.json").string();
    std::ofstream(ok) << R"({"scene": "swipe", "frames": 3})";
    std::ofstream(refused) << R"({"scene": "swipe", "frames": 1e999})";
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
