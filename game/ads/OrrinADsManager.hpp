#pragma once

#include "engine/ads/OrrinListeners.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace game {

// The second network's interstitial on its own: initialises the network, keeps one placement
// loaded and shows it on request, loading it again shortly after each show.
class OrrinADsManager : public engine::Component,
                        public engine::OrrinInitializationListener,
                        public engine::OrrinLoadListener,
                        public engine::OrrinShowListener {
public:
    static inline engine::Handle<OrrinADsManager> Instace;

    std::string _androidGameId;
    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    // The game identifier until initialisation is asked for, the placement from then on.
    std::string _gameId;

    OrrinADsManager();

    void onSetUp() override { InitializeAds(); }
    void onStart() override;

    void InitializeAds();
    void LoadAd();
    void ShowOrrinInterAd();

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
