#pragma once

#include "engine/ads/OrrinListeners.hpp"

#include <string>

namespace game {

// The second network's answers as the owner of an interstitial takes them: initialisation and
// failures are logged, a load, a start, a click and a completion need nothing.
class OrrinInterstitialListener : public engine::OrrinInitializationListener,
                                  public engine::OrrinLoadListener,
                                  public engine::OrrinShowListener {
public:
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::OrrinInitializationError error, const std::string& message) override;
    void OnOrrinAdsAdLoaded(const std::string& placement) override;
    void OnOrrinAdsFailedToLoad(const std::string& placement, engine::OrrinLoadError error,
                                const std::string& message) override;
    void OnOrrinAdsShowFailure(const std::string& placement, engine::OrrinShowError error,
                               const std::string& message) override;
    void OnOrrinAdsShowStart(const std::string& placement) override;
    void OnOrrinAdsShowClick(const std::string& placement) override;
    void OnOrrinAdsShowComplete(const std::string& placement, engine::OrrinShowCompletionState state) override;
};

} // namespace game
