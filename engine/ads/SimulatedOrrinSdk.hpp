#pragma once

#include "engine/ads/OrrinSdk.hpp"
#include "engine/ads/SimulatedAdContext.hpp"

#include <set>
#include <string>

namespace engine {

// The second network, simulated: placements load after the latency and show as video ads on the
// shared screen; a placement is loaded again for each show. Listeners must be components (an
// answer for a destroyed one is dropped).
class SimulatedOrrinSdk : public OrrinSdk {
public:
    explicit SimulatedOrrinSdk(SimulatedAdContext& context) : context_(context) {}

    bool isInitialized() const override { return initialized_; }
    bool isSupported() const override { return supported_; }
    void initialize(const std::string& gameId, bool testMode, OrrinInitializationListener& listener) override;
    void load(const std::string& placement, OrrinLoadListener& listener) override;
    void show(const std::string& placement, OrrinShowListener& listener) override;
    std::string testPlacement() const override { return testPlacement_; }

    void setTestPlacement(std::string placement) { testPlacement_ = std::move(placement); }
    void setSupported(bool supported) { supported_ = supported; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }
    int initializations() const { return initializations_; }
    bool isLoaded(const std::string& placement) const { return loaded_.count(placement) > 0; }

    class Video;

private:
    SimulatedAdContext& context_;
    std::string testPlacement_;
    std::string gameId_;
    std::set<std::string> loaded_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool supported_ = true;
    bool testMode_ = false;
    int initializations_ = 0;
};

} // namespace engine
