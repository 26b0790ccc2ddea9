#pragma once

#include "engine/ads/OrrinListeners.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"

#include <string>

namespace game {

// The second network's rewarded placement: kept loaded, shown on request, and granting the
// reward through the reward manager only when watched to the end.
class OrrinRewarded : public engine::Component, public engine::OrrinLoadListener, public engine::OrrinShowListener {
public:
    static inline engine::WorldSlot<OrrinRewarded> Instace;

    std::string _androidAdUnitId;
    std::string _adUnitId;

    OrrinRewarded();

    void onSetUp() override;
    void onStart() override;

    void LoadAd();
    void ShowAd();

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
