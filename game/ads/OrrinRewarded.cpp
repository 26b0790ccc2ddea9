/*
 * Keeps one rewarded placement of the second network loaded, shows it on request and passes a
 * completed view to the reward manager. The object is its own listener for both load and show, so
 * the network's answers come back to the callbacks below.
 */
#include "game/ads/OrrinRewarded.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/ads/RewardManager.hpp"

namespace game {

using engine::Log;

OrrinRewarded::OrrinRewarded() : _androidAdUnitId(engine::OrrinSdk::kDefaultRewardedAndroid) {
    // `ShowAd` schedules its reload by this name, so the two strings must match.
    exposeMethod("LoadAd", [this] { LoadAd(); });
}

void OrrinRewarded::onSetUp() {
    // The unit must be set before `LoadAd`, which reads it.
    _adUnitId = _androidAdUnitId;
    LoadAd();
}

void OrrinRewarded::onStart() {
    if (Instace) {
        // The first to start keeps the slot; a later copy removes its whole scene object, not just
        // this component.
        world().destroy(sceneObject());
    } else {
        Instace = this;
    }
}

void OrrinRewarded::LoadAd() {
    Log::info("Loading Ad: " + _adUnitId);
    world().service<engine::AdNetworks>().orrin().load(_adUnitId, *this);
}

void OrrinRewarded::ShowAd() {
    world().service<engine::AdNetworks>().orrin().show(_adUnitId, *this);
    // The reload is queued five seconds after the request, whether or not the show succeeds.
    invoke("LoadAd", 5.0f);
}

void OrrinRewarded::OnOrrinAdsAdLoaded(const std::string& placement) {
    Log::info("Ad Loaded: " + placement);
}

void OrrinRewarded::OnOrrinAdsFailedToLoad(const std::string& placement, engine::OrrinLoadError error,
                                           const std::string& message) {
    Log::info("Error loading Ad Unit " + placement + ": " + engine::errorName(error) + " - " + message);
}

void OrrinRewarded::OnOrrinAdsShowFailure(const std::string& placement, engine::OrrinShowError error,
                                          const std::string& message) {
    Log::info("Error showing Ad Unit " + placement + ": " + engine::errorName(error) + " - " + message);
}

void OrrinRewarded::OnOrrinAdsShowStart(const std::string&) {}

void OrrinRewarded::OnOrrinAdsShowClick(const std::string&) {}

// Only its own placement, watched to the end; a skipped or undetermined ending grants nothing.
void OrrinRewarded::OnOrrinAdsShowComplete(const std::string& placement, engine::OrrinShowCompletionState state) {
    if (placement != _adUnitId || state != engine::OrrinShowCompletionState::Completed) return;
    Log::info("Orrin Ads Rewarded Ad Completed");
    // Without a reward manager the completion is logged but grants nothing.
    if (RewardManager* rewards = RewardManager::instance.get()) rewards->onUserRewarded();
}

} // namespace game
