#include "game/ads/RewardManager.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"

#include <limits>

namespace game {

void RewardManager::onUserRewarded() {
    if (_ID != 0) return;
    auto& store = world().service<engine::StoreService>().store();
    // The store holds whatever its file gave it: the balance stops at the largest int.
    const int coins = store.getInt(kCoins);
    store.setInt(kCoins,
                 coins > std::numeric_limits<int>::max() - kReward ? std::numeric_limits<int>::max() : coins + kReward);
    if (engine::SceneObject* panel = rewardpanel.get()) panel->setActive(false);
}

} // namespace game
