/*
 * Ties the orchestrator's big banner to this object's active state: enabling requests it,
 * disabling takes it down, and without an orchestrator both do nothing.
 */
#include "game/ads/BigBannerAd.hpp"

#include "game/ads/ADManager.hpp"

namespace game {

void BigBannerAd::onEnabled() {
    SetBannerSize();
    if (ADManager* ads = ADManager::instance.get()) ads->Show_Big_Banner();
}

void BigBannerAd::onDisabled() {
    if (ADManager* ads = ADManager::instance.get()) ads->Destroy_BigSmall_Banner_Ad();
}

void BigBannerAd::SetBannerSize() {
    // There is no default case, so a value outside these three leaves `size` unchanged.
    switch (bannerstyle) {
    case adsize::banner:
    case adsize::smartbanner:
        size = engine::AdSize::standard();
        break;
    case adsize::bigbanner:
        size = engine::AdSize::mediumRectangle();
        break;
    }
}

} // namespace game
