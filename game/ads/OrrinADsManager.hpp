#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/ads/OrrinInterstitialListener.hpp"

#include <string>

namespace game {

// The second network's interstitial on its own: initialises the network, keeps one placement
// loaded and shows it on request, loading it again shortly after each show.
class OrrinADsManager : public engine::Component, public OrrinInterstitialListener {
public:
    static inline engine::WorldSlot<OrrinADsManager> Instace;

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
};

} // namespace game
