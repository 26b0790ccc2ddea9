#include "game/ads/OrrinADsManager.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"

namespace game {

using engine::Log;

OrrinADsManager::OrrinADsManager()
    : _androidAdUnitId(engine::OrrinSdk::kDefaultInterstitialAndroid),
      _iOsAdUnitId(engine::OrrinSdk::kDefaultInterstitialIos) {
    exposeMethod("LoadAd", [this] { LoadAd(); });
}

// The test flag is the orchestrator's, so it must be set up first when the network still needs
// initialising; without one the network runs in test mode.
void OrrinADsManager::InitializeAds() {
    _gameId = _androidGameId;
    engine::OrrinSdk& sdk = world().service<engine::AdNetworks>().orrin();
    if (!sdk.isInitialized() && sdk.isSupported()) {
        const ADManager* ads = ADManager::instance.get();
        sdk.initialize(_gameId, ads ? ads->Run_Ads_In_Test_Mode : true, *this);
    }
    const bool ios = world().application().platform() == engine::Platform::IPhonePlayer;
    _gameId = ios ? _iOsAdUnitId : _androidAdUnitId;
}

void OrrinADsManager::onStart() {
    if (!Instace) {
        Instace = this;
    } else {
        world().destroy(sceneObject());
    }
    LoadAd();
}

void OrrinADsManager::LoadAd() {
    Log::info("Loading Ad: " + _gameId);
    world().service<engine::AdNetworks>().orrin().load(_gameId, *this);
}

// The reload runs on the game's clock: while time stands still it waits.
void OrrinADsManager::ShowOrrinInterAd() {
    Log::info("Showing Ad: " + _gameId);
    world().service<engine::AdNetworks>().orrin().show(_gameId, *this);
    invoke("LoadAd", 2.0f);
}

} // namespace game
