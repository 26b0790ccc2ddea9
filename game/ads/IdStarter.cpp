/*
 * Records the chosen reward number in the shared reward manager, if one exists.
 */
#include "game/ads/IdStarter.hpp"

#include "game/ads/RewardManager.hpp"

namespace game {

void IdStarter::GetID(int i) {
    if (RewardManager* rewards = RewardManager::instance.get()) rewards->_ID = i;
}

} // namespace game
