/*
 * Sets the opening state of the loading screen, then asks for a banner if an ad manager exists.
 * The two panels are kept opposite: one is hidden whenever the other is shown.
 */
#include "game/screens/SoccerLoading.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/ads/ADManager.hpp"
#include "game/screens/ScreenKeys.hpp"

namespace game {

void SoccerLoading::onStart() {
    if (engine::SceneObject* privacy = privacypanel.get()) privacy->setActive(false);
    if (engine::SceneObject* loading = loadingpanel.get()) loading->setActive(true);
    // Only a first launch has no balance; one spent down to 0 stays 0.
    auto& store = world().service<engine::StoreService>().store();
    if (!store.has(ScreenKeys::kCoins)) store.setInt(ScreenKeys::kCoins, kStartingCoins);
    if (ADManager* ads = ADManager::instance.get()) ads->ShowAdaptiveBanner();
}

// Swaps the panels that onStart arranged and stores 1 under kPrivacy in the same press.
void SoccerLoading::privacy_ok() {
    if (engine::SceneObject* privacy = privacypanel.get()) privacy->setActive(true);
    if (engine::SceneObject* loading = loadingpanel.get()) loading->setActive(false);
    world().service<engine::StoreService>().store().setInt(ScreenKeys::kPrivacy, 1);
}

} // namespace game
