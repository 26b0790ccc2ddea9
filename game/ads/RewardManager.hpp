#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/WorldSlot.hpp"

namespace game {

// Grants the reward of a watched rewarded ad. The reward is chosen by `_ID`, set before the ad
// is shown; only id 0 has one: 500 coins.
class RewardManager : public engine::Component {
public:
    static constexpr const char* kCoins = "coins"; // the campaign's coin balance
    static constexpr int kReward = 500;

    static inline engine::WorldSlot<RewardManager> instance;

    int _ID = 0;
    engine::Handle<engine::SceneObject> rewardpanel;

    void onStart() override { instance = this; }

    // The id stays as it is after a grant.
    void onUserRewarded();
};

} // namespace game
