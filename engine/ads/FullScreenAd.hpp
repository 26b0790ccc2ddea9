#pragma once

#include "engine/ads/AdTypes.hpp"
#include "engine/core/Event.hpp"

#include <functional>

namespace engine {

// A loaded interstitial, rewarded or app-open ad of the primary network. It can be shown once.
class FullScreenAd {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
    // Rewarded ads: `earned` is called when the user has watched the ad to the end.
    virtual void show(RewardCallback earned) = 0;
    virtual void destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    Event<const AdValue&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onFullScreenOpened;
    Event<> onFullScreenClosed;
    Event<const AdError&> onFullScreenFailed;
};

} // namespace engine
