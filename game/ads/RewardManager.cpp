#include "game/ads/RewardManager.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"

namespace game {

void RewardManager::onUserRewarded() {
    if (_ID != 0) return;
    auto& store = world().service<engine::StoreService>().store();
    store.setInt(kCoins, store.getInt(kCoins) + kReward);
    if (engine::SceneObject* panel = rewardpanel.get()) panel->setActive(false);
}

} // namespace game
