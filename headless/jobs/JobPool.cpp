/*
 * Spreads numbered runs over threads that draw the next index from a shared counter, the calling
 * thread being one of them. The pool itself keeps only its job count: forEach starts its threads
 * anew and joins them before it returns, so the caller's function and the locals shared by the
 * threads outlive them.
 */
#include "headless/jobs/JobPool.hpp"

#include "scenes/data/MessageText.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>

namespace headless {

int JobPool::coresAvailable() {
    int cores = 0;
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) cores = CPU_COUNT(&mask);
    // Reached when the affinity call fails or counts no core. hardware_concurrency may itself
    // answer 0, which the clamp turns into 1.
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostJobs);
}

std::variant<int, std::string> JobPool::parse(std::string_view what, std::string_view text) {
    long long jobs = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, jobs);
    const std::string refusal = std::string(what) + " wants a number of jobs from 1 to " + std::to_string(kMostJobs) +
                                ", not " + scenes::MessageText::quoted(text);
    // from_chars stops at the first character it cannot use, so "4x" reads as 4 and only stop !=
    // end refuses it.
    if (text.empty() || error != std::errc() || stop != end || jobs < 1 || jobs > kMostJobs) return refusal;
    return static_cast<int>(jobs);
}

JobPool::JobPool(int jobs) : jobs_(std::clamp(jobs, 1, kMostJobs)) {}

void JobPool::forEach(std::size_t count, const std::function<void(std::size_t)>& run) const {
    const auto threads = std::min<std::size_t>(static_cast<std::size_t>(jobs_), count);
    // With 8 jobs and 3 runs only 3 threads work; a count of 0 runs nothing.
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            run(i);
        return;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex failureMutex;
    std::size_t failedRun = count;
    std::exception_ptr failure;
    const auto work = [&] {
        while (!stopped.load(std::memory_order_relaxed)) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count) return;
            try {
                run(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                // If run 7 throws first and run 3, already under way, throws later, 3 < 7 replaces
                // the kept exception.
                if (i < failedRun) {
                    failedRun = i;
                    failure = std::current_exception();
                }
                stopped.store(true, std::memory_order_relaxed);
            }
        }
    };
    std::vector<std::jthread> workers;
    workers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work(); // this thread is one of them
    // Clearing joins the workers, so failure is read without the lock only after the last write to
    // it.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

} // namespace headless
