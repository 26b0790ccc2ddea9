#pragma once

#include "engine/ads/OrrinListeners.hpp"

#include <string>

namespace engine {

// The second ad network as the game uses it: one initialisation, then named placements.
class OrrinSdk {
public:
    // The placements the network sets up for every game.
    static constexpr const char* kDefaultInterstitialAndroid = "Interstitial_Android";
    static constexpr const char* kDefaultInterstitialIos = "Interstitial_iOS";
    static constexpr const char* kDefaultRewardedAndroid = "Rewarded_Android";

    virtual ~OrrinSdk() = default;

    virtual bool isInitialized() const = 0;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, OrrinInitializationListener& listener) = 0;
    virtual void load(const std::string& placement, OrrinLoadListener& listener) = 0;
    virtual void show(const std::string& placement, OrrinShowListener& listener) = 0;

    // The network's test placement, a 7-digit number.
    virtual std::string testPlacement() const = 0;
};

} // namespace engine
