#pragma once

#include "engine/ads/AdTypes.hpp"
#include "engine/ads/BannerView.hpp"
#include "engine/ads/FullScreenAd.hpp"
#include "engine/core/Event.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The primary ad network as the game uses it. Answers arrive later, through the callbacks given.
class KestroSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~KestroSdk() = default;

    virtual void setRaiseEventsOnMainThread(bool onMainThread) = 0;
    virtual void initialize(std::function<void()> done) = 0;

    // The network's published test ad unit for a format.
    virtual std::string testAdUnit(AdFormat format) const = 0;

    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnit, AdSize size, AdPosition position) = 0;
    // The screen's full width in density-independent points, and the anchored adaptive banner
    // size for the current orientation at a width.
    virtual int fullWidth() const = 0;
    virtual AdSize anchoredAdaptiveSize(int width) const = 0;

    virtual void load(AdFormat format, const std::string& adUnit, LoadCallback answer) = 0;

    // The application-state notifier.
    Event<AppState> appStateChanged;
};

} // namespace engine
