/*
 * Runs the real program through the shell and checks its exit code, its trace on standard output
 * and its lines on standard error. One test gives it a damaged store and a damaged scene data
 * file, which it must report in both places and then play on. The other gives it a data folder
 * that cannot be created, which must stop it before it writes any trace.
 */
#include "engine/core/Resources.hpp"
#include "tests/support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// What `setpiece run` reports of the lines logged before its trace begins: the store's, and those
// of the first scene's data files.

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

struct ProgramOutput {
    // Stays -1 when the command did not end by a normal exit, so it cannot pass for a real exit
    // code.
    int exitCode = -1;
    std::vector<std::string> trace;  // standard output, by line
    std::vector<std::string> errors; // standard error, by line
};

// Empty text gives no lines, and a final newline adds no empty one, so an empty vector means that
// nothing was written.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The program, with the game's assets from `assets`.
ProgramOutput runProgram(const testsupport::TempDir& folder, const fs::path& assets, const std::string& arguments) {
    const fs::path out = folder / "out.jsonl";
    const fs::path err = folder / "err.txt";
    // The assignment in front sets the variable for this one command only. Paths are put in single
    // quotes so that spaces survive the shell; callers quote the paths inside `arguments`
    // themselves.
    const std::string command = "SETPIECE_ASSETS='" + assets.string() + "' " + SETPIECE_BINARY + " " + arguments +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    ProgramOutput run;
    const int status = std::system(command.c_str());
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.trace = linesOf(testsupport::readBytes(out));
    run.errors = linesOf(testsupport::readBytes(err));
    return run;
}

// The game's assets, linked file by file into `into`, with one scene data file's bytes replaced.
void assetsWithDataFile(const fs::path& into, const std::string& name, const std::string& bytes) {
    // Made absolute because a relative link target would be looked up from the link's own folder.
    const fs::path real = fs::canonical(engine::Resources().root());
    // A folder is visited before what it holds, so the target folder exists by the time links are
    // made in it.
    for (const auto& entry : fs::recursive_directory_iterator(real)) {
        const fs::path target = into / fs::relative(entry.path(), real);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
    // The link has to go first: writing through it would overwrite the game's real data file.
    fs::remove(into / "config" / name);
    testsupport::writeBytes(into / "config" / name, bytes);
}

} // namespace

TEST(RunReport, LinesLoggedBeforeTheTraceBeganLeadTheTraceAndReachStandardError) {
    const testsupport::TempDir folder;
    // The JSON breaks off after the colon, so the file cannot be parsed.
    assetsWithDataFile(folder / "assets", "swipe.json", "{\"Shoot._speed\": ");
    fs::create_directories(folder / "data");
    testsupport::writeBytes(folder / "data" / "store.sqlite", "not a store at all");
    testsupport::writeBytes(folder / "s.json", R"({"scene": "swipe", "frames": 3})");

    const ProgramOutput run =
        runProgram(folder, folder / "assets",
                   "run '" + (folder / "s.json").string() + "' --data-dir '" + (folder / "data").string() + "'");
    // Neither damaged file is fatal: the run still exits with 0.
    EXPECT_EQ(run.exitCode, 0);
    // The store's line, then the data file's, at frame 0 before anything the scene did.
    ASSERT_GE(run.trace.size(), 3u);
    // Fragments in the order the lines must come, used for the trace and again for standard error.
    const std::vector<std::string> expected{"moved it to", "swipe.json"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto line = nlohmann::json::parse(run.trace[i]);
        EXPECT_EQ(line["event"], "log") << run.trace[i];
        EXPECT_EQ(line["frame"], 0) << run.trace[i];
        EXPECT_EQ(line["level"], "error") << run.trace[i];
        EXPECT_THAT(line["text"].get<std::string>(), HasSubstr(expected[i]));
    }
    // The scene's own first line comes third, directly after the two early ones.
    EXPECT_EQ(nlohmann::json::parse(run.trace[2])["event"], "scene");
    // The same lines on the terminal, in the same order, and nothing more.
    ASSERT_EQ(run.errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(run.errors[i], ::testing::StartsWith("[error] "));
        EXPECT_THAT(run.errors[i], HasSubstr(expected[i]));
    }
}

TEST(RunReport, AStoreThatCannotBeOpenedIsRefusedInOneLineWithItsReason) {
    const testsupport::TempDir folder;
    // A plain file stands where the data folder's parent should be, so `blocker/data` cannot be
    // created.
    testsupport::writeBytes(folder / "blocker", "a file, not a folder");
    testsupport::writeBytes(folder / "s.json", R"({"scene": "swipe", "frames": 3})");

    const ProgramOutput run = runProgram(folder, engine::Resources().root(),
                                         "run '" + (folder / "s.json").string() + "' --data-dir '" +
                                             (folder / "blocker" / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    // The refusal goes to standard error alone, and no scene line is written before it.
    EXPECT_TRUE(run.trace.empty());
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_THAT(run.errors[0], HasSubstr("cannot open the store in"));
    EXPECT_THAT(run.errors[0], HasSubstr("Cannot create data folder"));
}
