#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace game {

// A reward button's hook that asks the orchestrator for a rewarded ad; carries listeners that the
// scene binds.
class RewardedAdsEvent : public engine::Component {
public:
    engine::Event<> onRewardedAdsDisplayed;

    RewardedAdsEvent();

    void onEnabled() override;

    void ShowWarded();
    // Scheduled a second after each enabling; it has no behaviour of its own.
    void UserEarned() {}

protected:
    void OnUserEarnedReward() { onRewardedAdsDisplayed.raise(); }
};

} // namespace game
