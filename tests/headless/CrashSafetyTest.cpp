// Saved progress survives the program being killed. `setpiece run` plays campaign wins on a file
// store, each adding the win's coins and then "Play again", 1,000 in all; it is killed with SIGKILL
// at seeded points (a seeded grant, then a seeded delay, so the kill lands anywhere in a commit, a
// scene reload or a frame), and each next run goes on with the grants left. Every grant a trace
// reported must be in the store, none twice; the file must pass SQLite's integrity check; the next
// run must start on it and read the same balance; the last run finishes and the total is checked.
#include "ScenarioTestRun.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kGrants = 1000; // over all the runs together
constexpr int kWinCoins = 50;
constexpr int kKills = 5;
constexpr unsigned kSeed = 20261230;

// What one run of the program said before it ended or was killed.
struct ProgramRun {
    std::vector<int> coins;        // the balance of each "store" line for "coins", in order
    std::optional<int> firstShown; // the coin label's first text: the balance the run started on
    std::optional<int> endCoins;   // the "end" line's stored balance, when the run finished
    bool killed = false;
    int exitCode = -1;
};

void takeLine(const std::string& text, ProgramRun& run) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << "not a JSON line: " << text;
    const std::string event = line.value("event", "");
    if (event == "store" && line.value("key", "") == "coins") run.coins.push_back(line.at("value").get<int>());
    if (event == "text" && line.value("object", "") == "CoinsLabel" && !run.firstShown)
        run.firstShown = std::stoi(line.at("value").get<std::string>());
    if (event == "end" && line.at("store").contains("coins")) run.endCoins = line.at("store").at("coins").get<int>();
}

// Runs the program on the scenario and the store folder; with `killAfter`, kills it `delay` after
// its trace reported that many grants. Reads the trace to its end either way: what the program
// wrote before it died is what it reported.
ProgramRun runProgram(const fs::path& scenario, const fs::path& dataDir, std::optional<int> killAfter,
                      std::chrono::microseconds delay) {
    ProgramRun run;
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return run;
    }
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string binary = SETPIECE_BINARY;
        execl(binary.c_str(), binary.c_str(), "run", scenario.c_str(), "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string pending;
    char chunk[1 << 14];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        pending.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            takeLine(pending.substr(0, end), run);
            pending.erase(0, end + 1);
        }
        if (killAfter && !run.killed && static_cast<int>(run.coins.size()) >= *killAfter) {
            std::this_thread::sleep_for(delay);
            kill(child, SIGKILL);
            run.killed = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    // A kill that came after the program had finished is no kill.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

struct FileState {
    std::string integrity;
    std::optional<int> coins;
};

// The store file as SQLite itself sees it, opened as the program opens it (so a leftover log is
// taken in, as the next launch would).
FileState inspect(const fs::path& file) {
    FileState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            state.integrity += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'coins'", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        state.coins = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return state;
}

// Grants come one at a time, each the balance before it plus a win's coins.
void expectSteps(const std::vector<int>& coins, int from, const std::string& which) {
    for (std::size_t i = 0; i < coins.size(); ++i)
        ASSERT_EQ(coins[i], from + kWinCoins * static_cast<int>(i + 1)) << which << ", grant " << i + 1;
}

bool anyMovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

} // namespace

TEST(CrashSafety, EveryReportedCoinGrantSurvivesAKillAndTheStoreStaysSound) {
    testsupport::TempDir dir;
    const fs::path scenario = dir / "wins.json";
    const fs::path data = dir / "data";
    const fs::path store = data / "store.sqlite";

    // Where the kills fall among the 1,000 grants: distinct, in order.
    std::mt19937 random(kSeed);
    std::set<int> killPoints;
    while (static_cast<int>(killPoints.size()) < kKills)
        // Ten grants short of the end at most, so the run is still going when the kill comes.
        killPoints.insert(std::uniform_int_distribution<int>(1, kGrants - 10)(random));
    // Up to about one win's cycle (a commit and a scene reload), so a kill can land anywhere in it.
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);

    int balance = 0; // what the store holds before each run
    int run = 0;
    for (const int point : killPoints) {
        ++run;
        const int granted = balance / kWinCoins;
        const int killAfter = std::max(1, point - granted);
        // The first kill comes the moment a grant's line arrives: a line written before its
        // commit had finished would find the store a grant behind.
        const auto delay = std::chrono::microseconds(run == 1 ? 0 : delayMicroseconds(random));
        const std::string which = "run " + std::to_string(run) + ", killed " + std::to_string(delay.count()) +
                                  " us after grant " + std::to_string(granted + killAfter);
        SCOPED_TRACE(which);
        std::ofstream(scenario) << testsupport::campaignWinsScenario(kGrants - granted);
        const ProgramRun killed = runProgram(scenario, data, killAfter, delay);
        ASSERT_TRUE(killed.killed) << "exit code " << killed.exitCode;
        ASSERT_GE(static_cast<int>(killed.coins.size()), killAfter);
        EXPECT_EQ(killed.firstShown, balance) << "the run did not start on the stored balance";
        expectSteps(killed.coins, balance, which);

        const FileState file = inspect(store);
        EXPECT_EQ(file.integrity, "ok");
        ASSERT_TRUE(file.coins.has_value()) << "no coins in the store";
        const int reported = killed.coins.back();
        // The kill may come after a commit and before its line: then the store is one grant ahead.
        ASSERT_TRUE(*file.coins == reported || *file.coins == reported + kWinCoins)
            << "the trace reported " << reported << " coins, the store holds " << *file.coins;
        std::printf("%s: %zu grants reported, the last at %d coins; the store holds %d\n", which.c_str(),
                    killed.coins.size(), reported, *file.coins);
        balance = *file.coins;
    }

    SCOPED_TRACE("the run left to finish the grants");
    const int left = kGrants - balance / kWinCoins;
    std::ofstream(scenario) << testsupport::campaignWinsScenario(left);
    const ProgramRun last = runProgram(scenario, data, std::nullopt, {});
    ASSERT_EQ(last.exitCode, 0);
    EXPECT_EQ(last.firstShown, balance);
    ASSERT_EQ(static_cast<int>(last.coins.size()), left);
    expectSteps(last.coins, balance, "the last run");
    EXPECT_EQ(last.endCoins, kGrants * kWinCoins);
    const FileState file = inspect(store);
    EXPECT_EQ(file.integrity, "ok");
    EXPECT_EQ(file.coins, kGrants * kWinCoins);
    EXPECT_FALSE(anyMovedAside(data)) << "a run found the store damaged and moved it aside";
}
