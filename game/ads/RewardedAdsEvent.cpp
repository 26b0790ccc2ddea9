/*
 * Enabling schedules UserEarned by the name the constructor exposes, while ShowWarded passes the
 * request to ADManager and does nothing without one.
 */
#include "game/ads/RewardedAdsEvent.hpp"

#include "game/ads/ADManager.hpp"

namespace game {

RewardedAdsEvent::RewardedAdsEvent() {
    exposeMethod("UserEarned", [this] { UserEarned(); });
}

void RewardedAdsEvent::onEnabled() {
    invoke("UserEarned", 1.0f);
}

void RewardedAdsEvent::ShowWarded() {
    if (ADManager* ads = ADManager::instance.get()) ads->Show_Orrin_Kestro_Reward_Ads();
}

} // namespace game
