#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace headless {

// Plays independent seeded runs on several threads and hands their results back by run index,
// so that whatever is assembled from them reads the same as with one job. Each run builds its
// own world on the thread it runs on (a world is current on the thread that made it), and reads
// nothing another run writes.
class JobPool {
public:
    // Far past any machine this runs on; a larger count is a typing error, not a wish.
    static constexpr int kMostJobs = 256;

    // The cores this process may run on: its affinity mask's count, so that `taskset` is
    // honoured; from 1 to kMostJobs.
    static int coresAvailable();
    // A job count as written ("4"): from 1 to kMostJobs, or one line naming `what` and saying why not.
    static std::variant<int, std::string> parse(std::string_view what, std::string_view text);

    // From 1 to kMostJobs (clamped).
    explicit JobPool(int jobs);
    int jobs() const { return jobs_; }

    // run(i) for every i from 0 to count - 1, up to jobs() at once (on this thread alone for one
    // job), the results by i. A run that throws stops the handing out of further runs, and the
    // lowest-numbered run's exception is rethrown here once every thread has stopped.
    template <class Run>
    auto map(std::size_t count, Run run) const -> std::vector<decltype(run(std::size_t{}))> {
        using Result = decltype(run(std::size_t{}));
        std::vector<std::optional<Result>> slots(count);
        forEach(count, [&](std::size_t i) { slots[i].emplace(run(i)); });
        std::vector<Result> results;
        results.reserve(count);
        for (std::optional<Result>& slot : slots)
            results.push_back(std::move(*slot));
        return results;
    }

    void forEach(std::size_t count, const std::function<void(std::size_t)>& run) const;

private:
    int jobs_;
};

} // namespace headless
