/*
 * Keeps answers unsorted and finds the earliest due by a linear search, the lower sequence number
 * winning a tie.
 */
#include "engine/ads/AdDeliveryQueue.hpp"

#include <algorithm>

namespace engine {

void AdDeliveryQueue::post(double due, std::function<void()> answer) {
    pending_.push_back({due, ++sequence_, std::move(answer)});
}

void AdDeliveryQueue::run(double now) {
    for (;;) {
        auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
        });
        if (next == pending_.end() || next->due > now) return;
        // The answer leaves the list before it runs, because it may post again and reallocate
        // `pending_`.
        auto answer = std::move(next->answer);
        pending_.erase(next);
        answer();
    }
}

} // namespace engine
