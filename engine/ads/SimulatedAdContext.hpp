#pragma once

#include "engine/ads/AdDeliveryQueue.hpp"
#include "engine/ads/AdSimulation.hpp"
#include "engine/ads/ShownAd.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// What both simulated networks share: the answers' queue and clock, the settings, and the one
// place on the screen where a full-screen ad shows.
struct SimulatedAdContext {
    AdDeliveryQueue queue;
    AdSimulation settings;
    std::function<double()> clock = [] { return 0.0; };
    std::shared_ptr<ShownAd> onScreen;
    uint64_t responses = 0; // numbers each answer, for its response information

    // An answer after the configured latency.
    void later(std::function<void()> answer) { queue.post(clock() + settings.latency, std::move(answer)); }
    void takeOffScreen(const ShownAd* ad) {
        if (onScreen.get() == ad) onScreen.reset();
    }
};

} // namespace engine
