/*
 * Supplies fallback answers to the second network's callbacks, so an owner overrides just the ones
 * it acts on. The orchestrator replaces show start, failure and completion; the standalone
 * interstitial manager replaces none and so runs entirely on these.
 */
#include "game/ads/OrrinInterstitialListener.hpp"

#include "engine/core/Log.hpp"

namespace game {

using engine::Log;

void OrrinInterstitialListener::OnInitializationComplete() {
    Log::info("Orrin Ads initialization complete.");
}

void OrrinInterstitialListener::OnInitializationFailed(engine::OrrinInitializationError error,
                                                       const std::string& message) {
    Log::info(std::string("Orrin Ads Initialization Failed: ") + engine::errorName(error) + " - " + message);
}

void OrrinInterstitialListener::OnOrrinAdsAdLoaded(const std::string&) {}

// Nothing is retried here: after a failed load, another attempt comes only when the owner calls
// load again.
void OrrinInterstitialListener::OnOrrinAdsFailedToLoad(const std::string& placement, engine::OrrinLoadError error,
                                                       const std::string& message) {
    Log::info("Error loading Ad Unit: " + placement + " - " + engine::errorName(error) + " - " + message);
}

void OrrinInterstitialListener::OnOrrinAdsShowFailure(const std::string& placement, engine::OrrinShowError error,
                                                      const std::string& message) {
    Log::info("Error showing Ad Unit " + placement + ": " + engine::errorName(error) + " - " + message);
}

void OrrinInterstitialListener::OnOrrinAdsShowStart(const std::string&) {}

// The empty bodies let an owner be created without implementing callbacks it has no use for.
void OrrinInterstitialListener::OnOrrinAdsShowClick(const std::string&) {}

void OrrinInterstitialListener::OnOrrinAdsShowComplete(const std::string&, engine::OrrinShowCompletionState) {}

} // namespace game
