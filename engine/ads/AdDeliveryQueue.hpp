#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Answers waiting for their moment in real time. Run once a frame on the main thread, so every
// answer reaches the game where its other callbacks run.
class AdDeliveryQueue {
public:
    void post(double due, std::function<void()> answer);
    // Delivers, in the order posted, every answer due by `now`, including those that a delivered
    // answer posts for a moment already past.
    void run(double now);
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        double due;
        uint64_t sequence;
        std::function<void()> answer;
    };
    std::vector<Pending> pending_;
    uint64_t sequence_ = 0;
};

} // namespace engine
