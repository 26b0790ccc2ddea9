#pragma once

namespace engine {

// How the simulated networks answer. Every answer (initialisation, load) comes `latency` seconds
// of real time after the request; without fill a load fails with "no fill"; `loadError` and
// `showError` make loads fail with an internal error and shows fail to open.
struct AdSimulation {
    static constexpr double kLongestLatency = 600.0;

    bool fill = true;
    double latency = 0.5;
    bool loadError = false;
    bool showError = false;
};

} // namespace engine
