/*
 * Checks the job pool from outside: how a job count is read from text, how the default count
 * follows the processor mask, and how map and forEach hand back results and exceptions. Sleeps
 * inside the runs set the order in which they end, so results kept in order of completion would be
 * caught. The runs record what they did from several threads at once, hence atomic counters and a
 * mutex around the set of thread ids.
 */
#include "headless/jobs/JobPool.hpp"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <stdexcept>
#include <thread>

using headless::JobPool;

TEST(JobPool, AJobCountIsAWholeNumberFromOneTo256) {
    const struct {
        const char* text;
        int jobs; // 0: refused
    } cases[] = {{"1", 1},
                 {"8", 8},
                 {"256", 256},
                 {"0", 0},
                 {"-2", 0},
                 {"257", 0},
                 {"", 0},
                 {"4x", 0},
                 {" 4", 0},
                 {"4.0", 0},
                 {"+4", 0},
                 {"1e3", 0},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        // The refused texts include some that strtol would take in whole or in part, such as "+4",
        // " 4" and "4x", and twenty digits that overflow a 64-bit integer.
        const auto parsed = JobPool::parse("--jobs", c.text);
        if (c.jobs > 0) {
            ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.text;
            EXPECT_EQ(std::get<int>(parsed), c.jobs);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
            const std::string& refusal = std::get<std::string>(parsed);
            // Searching backwards from position 0 can only match at the start, so this pins the
            // refusal's opening words.
            EXPECT_EQ(refusal.rfind("--jobs wants a number of jobs from 1 to 256, not \"", 0), 0u) << refusal;
            EXPECT_EQ(refusal.find('\n'), std::string::npos);
        }
    }
}

// The affinity mask counts, so that `taskset -c 0,1` means two.
TEST(JobPool, TheCoresAvailableAreTheOnesThisProcessMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core only";
    EXPECT_EQ(JobPool::coresAvailable(), std::min(CPU_COUNT(&all), JobPool::kMostJobs));
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    // Read under the narrowed mask but compared only after the full one is back: threads started
    // later inherit the mask, so later tests would otherwise be held to two cores.
    const int cores = JobPool::coresAvailable();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(cores, 2);
}

// Runs that end in another order than they began still come back by index, each once, and on
// more than one thread.
TEST(JobPool, ResultsComeBackByIndexWhateverOrderTheRunsEnd) {
    for (int jobs : {1, 3, 8}) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::atomic<int> calls{0};
        const std::vector<std::size_t> squares = JobPool(jobs).map(24, [&](std::size_t i) {
            ++calls;
            // The first runs take longest.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * (24 - static_cast<int>(i))));
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
            return i * i;
        });
        ASSERT_EQ(squares.size(), 24u);
        for (std::size_t i = 0; i < squares.size(); ++i)
            EXPECT_EQ(squares[i], i * i) << jobs << " jobs";
        EXPECT_EQ(calls.load(), 24);
        if (jobs == 1) {
            // A single job has to run on the calling thread itself, not on one worker beside it.
            EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
        } else {
            EXPECT_GT(threads.size(), 1u) << jobs << " jobs";
            EXPECT_LE(threads.size(), static_cast<std::size_t>(jobs));
        }
    }
    EXPECT_TRUE(JobPool(4).map(0, [](std::size_t i) { return i; }).empty());
}

// A run that throws hands the first failing run's exception to the caller, after every thread
// has stopped, and no further runs are started.
TEST(JobPool, TheLowestFailingRunsExceptionReachesTheCaller) {
    for (int jobs : {1, 4}) {
        std::atomic<int> started{0};
        try {
            JobPool(jobs).forEach(1000, [&](std::size_t i) {
                ++started;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // With four jobs, runs 5 and 7 can be in flight together and 7 may throw first;
                // the caller must still get "run 5".
                if (i == 5 || i == 7) throw std::runtime_error("run " + std::to_string(i));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "run 5") << jobs << " jobs";
        }
        // A loose bound, as other threads may begin a few more runs before the failure is known;
        // one job that stops at once starts six.
        EXPECT_LT(started.load(), 100) << jobs << " jobs";
    }
}
