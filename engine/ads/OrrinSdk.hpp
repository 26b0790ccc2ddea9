#pragma once

#include "engine/ads/OrrinListeners.hpp"

#include <string>

namespace engine {

// The second ad network as the game uses it: one initialisation, then named placements.
class OrrinSdk {
public:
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
