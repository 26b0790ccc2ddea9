#pragma once

#include <string>

namespace engine {

// A simulated full-screen ad on the screen, of either network, until the user closes it or
// watches it to the end.
class ShownAd {
public:
    virtual ~ShownAd() = default;

    // "Interstitial", "Rewarded", "App open" or "Video" with the ad unit or placement, and
    // whether it is a test ad.
    virtual std::string title() const = 0;
    // Offers watching to the end (and skipping) rather than a plain close.
    virtual bool rewarded() const = 0;
    // Closed by the user before the end.
    virtual void close() = 0;
    // Watched to the end, then closed.
    virtual void watchToEnd() = 0;
};

} // namespace engine
