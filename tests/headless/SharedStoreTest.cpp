// Two copies of the game on one data folder, each playing campaign wins through `setpiece run`: every
// grant of either must count, and a third process holding the store's lock for 3 s must make their
// writes wait, not fail.
#include "ScenarioTestRun.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Two programs with 500 wins of 50 coins each add 50000, taking the balance from 1234 to 51234.
constexpr int kWinsEach = 500;
constexpr std::int64_t kWinCoins = 50;
constexpr std::int64_t kStart = 1234;
constexpr auto kLockHeld = std::chrono::seconds(3);
// Far beyond what the runs take; only a hung program gets this far.
constexpr auto kDeadline = std::chrono::seconds(90);

// Returns the child's process id, or -1 when fork() fails, which the caller must check. The
// program's trace goes to the file through standard output, and its standard error is discarded.
pid_t startProgram(const fs::path& scenario, const fs::path& dataDir, const fs::path& trace) {
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        // _exit() leaves the child without running the exit handlers or flushing the buffers it
        // shares by copy with the test process.
        if (out < 0 || null < 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string binary = SETPIECE_BINARY;
        execl(binary.c_str(), binary.c_str(), "run", scenario.c_str(), "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl() fails, since on success it does not return.
        _exit(127);
    }
    return child;
}

bool running(pid_t child) {
    int status = 0;
    // With WNOHANG, waitpid() returns 0 at once for a child that has not ended.
    return waitpid(child, &status, WNOHANG) == 0;
}

// The exit code, or -1 for a program that was killed or had to be.
int finish(pid_t child, Clock::time_point deadline) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            // Waits for the killed child to be reaped, so that no zombie process is left behind.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Empty when the query cannot be prepared or yields no row, so callers can tell a missing balance
// from one of 0.
std::optional<std::int64_t> storedCoins(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::int64_t> coins;
    if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'coins'", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        coins = sqlite3_column_int64(statement, 0);
    // Finalizing a null statement does nothing, so this also suits a query that could not be
    // prepared.
    sqlite3_finalize(statement);
    return coins;
}

struct Trace {
    std::vector<std::int64_t> coins; // each committed balance the run reported
    std::vector<std::string> storeErrors;
};

Trace readTrace(const fs::path& file) {
    Trace trace;
    std::ifstream in(file);
    for (std::string row; std::getline(in, row);) {
        // With exceptions turned off, a line that does not parse comes back as discarded and is
        // reported among the store errors, which fails the test.
        const auto line = nlohmann::json::parse(row, nullptr, false);
        if (line.is_discarded()) {
            trace.storeErrors.push_back("not a JSON line: " + row);
            continue;
        }
        const std::string event = line.value("event", "");
        if (event == "store" && line.value("key", "") == "coins") trace.coins.push_back(line.at("value"));
        const std::string text = line.value("text", "");
        if (event == "log" && line.value("level", "") == "error" && text.find("key-value store") != std::string::npos)
            trace.storeErrors.push_back(text);
    }
    return trace;
}

} // namespace

TEST(SharedStore, TwoProgramsWinningAtOnceKeepEveryGrantAndWaitOutAThirdHoldingTheLock) {
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path file = data / "store.sqlite";
    const fs::path scenario = dir / "wins.json";
    fs::create_directories(data);
    {
        // The store exists and holds the starting balance before either program is launched, so
        // both count up from 1234.
        auto store = engine::KeyValueStore::open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->setInt("coins", kStart));
    }
    // The temporary stream is closed at the end of this statement, so the scenario is complete on
    // disk before a program opens it.
    std::ofstream(scenario) << testsupport::campaignWinsScenario(kWinsEach);

    const auto deadline = Clock::now() + kDeadline;
    const pid_t first = startProgram(scenario, data, dir / "first.jsonl");
    const pid_t second = startProgram(scenario, data, dir / "second.jsonl");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    // The third process is this one: once both programs are granting, it holds the write lock.
    sqlite3* third = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &third), SQLITE_OK);
    // Lets this connection wait up to 10 s for the programs' locks instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(third, 10000);
    // Waits for the first 100 grants, a balance of 6234, so that the lock lands amid the writing.
    // It gives up at the deadline or when both programs have ended.
    while (storedCoins(third).value_or(0) < kStart + 100 * kWinCoins && Clock::now() < deadline &&
           (running(first) || running(second)))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // EXCLUSIVE takes the write lock right away; a plain BEGIN would put it off until the first
    // write.
    ASSERT_EQ(sqlite3_exec(third, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(third);
    const std::optional<std::int64_t> whenLocked = storedCoins(third);
    std::this_thread::sleep_for(kLockHeld);
    // Asked before COMMIT frees the lock, so a program that ended during the hold is noticed.
    const bool bothWaited = running(first) && running(second);
    ASSERT_EQ(sqlite3_exec(third, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(bothWaited) << "a program finished while the lock was held: it cannot have been writing";
    ASSERT_TRUE(whenLocked.has_value());
    // A balance below 1234 + 900 * 50 = 46234 means that more than 100 of the 1000 grants were
    // still to come when the lock was taken.
    EXPECT_LT(*whenLocked, kStart + (2 * kWinsEach - 100) * kWinCoins) << "the lock came too late to be in the way";

    EXPECT_EQ(finish(first, deadline), 0);
    EXPECT_EQ(finish(second, deadline), 0);
    const std::optional<std::int64_t> total = storedCoins(third);
    sqlite3_close(third);
    // An update lost between the two programs would leave the total below 51234.
    EXPECT_EQ(total, kStart + 2 * kWinsEach * kWinCoins);

    // Every grant each program reported was a step of its own: no two saw the same balance.
    std::set<std::int64_t> reported;
    for (const char* name : {"first.jsonl", "second.jsonl"}) {
        const Trace trace = readTrace(dir / name);
        EXPECT_EQ(trace.coins.size(), static_cast<std::size_t>(kWinsEach)) << name;
        EXPECT_TRUE(trace.storeErrors.empty()) << name << ": " << trace.storeErrors.size() << " errors, the first "
                                               << (trace.storeErrors.empty() ? "" : trace.storeErrors.front());
        reported.insert(trace.coins.begin(), trace.coins.end());
    }
    // The set drops duplicates, so 1000 entries mean that no balance was reported twice. The
    // lowest must then be 1284 and the highest 51234, the balances after the first and the last
    // grant.
    ASSERT_EQ(reported.size(), static_cast<std::size_t>(2 * kWinsEach)) << "two grants committed the same balance";
    EXPECT_EQ(*reported.begin(), kStart + kWinCoins);
    EXPECT_EQ(*reported.rbegin(), kStart + 2 * kWinsEach * kWinCoins);
}
