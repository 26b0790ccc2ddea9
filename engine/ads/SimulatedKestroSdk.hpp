#pragma once

#include "engine/ads/KestroSdk.hpp"
#include "engine/ads/SimulatedAdContext.hpp"

#include <array>
#include <memory>
#include <vector>

namespace engine {

// The primary network, simulated: banners fill after the latency, full-screen ads load after it
// and show on the shared screen until closed or watched. An ad unit that is the network's test
// unit for its format gives a test ad.
class SimulatedKestroSdk : public KestroSdk {
public:
    explicit SimulatedKestroSdk(SimulatedAdContext& context) : context_(context) {}

    void setRaiseEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
    void initialize(std::function<void()> done) override;
    std::string testAdUnit(AdFormat format) const override;
    std::shared_ptr<BannerView> createBanner(const std::string& adUnit, AdSize size, AdPosition position) override;
    int fullWidth() const override { return screenWidth_; }
    AdSize anchoredAdaptiveSize(int width) const override;
    void load(AdFormat format, const std::string& adUnit, LoadCallback answer) override;

    void setTestAdUnit(AdFormat format, std::string adUnit);
    // Points across the screen's width, for the adaptive banner.
    void setScreenWidth(int width) { screenWidth_ = width; }
    int screenWidth() const { return screenWidth_; }
    bool initialized() const { return initialized_; }
    bool eventsOnMainThread() const { return eventsOnMainThread_; }
    bool isTestAdUnit(const std::string& adUnit) const;

    // A banner that has filled and is not destroyed, as the screen shows it.
    struct ShownBanner {
        std::string adUnit;
        AdSize size;
        AdPosition position;
        bool test;
    };
    std::vector<ShownBanner> shownBanners() const;
    // Every banner asked to load and not destroyed, filled or not yet: where one will show.
    std::vector<ShownBanner> requestedBanners() const;

    class Banner;
    class Ad;

private:
    SimulatedAdContext& context_;
    std::array<std::string, 4> testAdUnits_;
    std::vector<std::weak_ptr<Banner>> banners_;
    int screenWidth_ = 360;
    bool initialized_ = false;
    bool eventsOnMainThread_ = false;
};

} // namespace engine
