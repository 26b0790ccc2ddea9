#include "game/ads/RewardManager.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"

namespace game {

void RewardManager::onUserRewarded() {
    if (_ID != 0) return;
    // The balance is an int and stops at its largest; one transaction, so a grant made by another
    // copy of the game at the same time is kept too.
    world().service<engine::StoreService>().store().add(kCoins, kReward, 0, engine::KeyValueStore::kIntRange);
    if (engine::SceneObject* panel = rewardpanel.get()) panel->setActive(false);
}

} // namespace game
