#pragma once

#include "engine/ads/AdTypes.hpp"
#include "engine/core/Event.hpp"

namespace engine {

// A banner of the primary network at a place on the screen. Handlers attached to its events stay
// until the view is destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void loadAd() = 0;
    virtual void destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;

    Event<> onLoaded;
    Event<const AdError&> onLoadFailed;
    Event<const AdValue&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onFullScreenOpened;
    Event<> onFullScreenClosed;
};

} // namespace engine
