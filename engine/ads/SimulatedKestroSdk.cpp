/*
 * Answers ad requests from memory after the context's latency, with outcomes picked by its
 * settings. A load queues a closure; when it is delivered, the settings decide between an error
 * and a filled banner or a new full-screen ad. Banners are held weakly by the SDK and listed for
 * the screen code, which draws them. A full-screen ad puts itself in the context's single screen
 * slot when shown and leaves it on close, on watching to the end or on destroy. The context must
 * outlive the SDK, its banners and its ads, which keep references to it.
 */
#include "engine/ads/SimulatedKestroSdk.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const AdError kNoFill{3, "No fill."};
const AdError kInternal{0, "Internal error."};
const AdError kShown{1, "The ad has already been shown or destroyed."};
const AdError kCannotOpen{2, "The ad could not open full screen content."};
// What a shown ad is paid, in micro-units.
constexpr int64_t kBannerPaid = 1200;
constexpr int64_t kFullScreenPaid = 25000;

// The answer to a load: the error that stops it, if any.
const AdError* loadFault(const AdSimulation& settings) {
    // The load error is tested before the fill setting, so with both in force the answer is the
    // internal error and not "No fill.".
    if (settings.loadError) return &kInternal;
    if (!settings.fill) return &kNoFill;
    return nullptr;
}

// The serial keeps answers for one ad unit apart: unit "a" with serial 7 gives the id "a#7".
ResponseInfo responseFor(const std::string& adUnit, bool test, uint64_t serial) {
    return {test ? "SimulatedTestAdapter" : "SimulatedAdapter", adUnit + "#" + std::to_string(serial)};
}

// The enum value is used directly as an index into the four test units, so a format added past the
// fourth needs a larger array.
std::size_t slot(AdFormat format) {
    return static_cast<std::size_t>(format);
}

} // namespace

class SimulatedKestroSdk::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(SimulatedAdContext& context, std::string adUnit, AdSize size, AdPosition position, bool test)
        : context_(context), adUnit_(std::move(adUnit)), size_(size), position_(position), test_(test) {}

    void loadAd() override {
        if (destroyed_) return;
        requested_ = true;
        // The queued answer holds the banner weakly: a pending load does not keep it alive, and a
        // banner released or destroyed while waiting raises no event at all. This needs the banner
        // to be owned by a shared_ptr, as createBanner makes it.
        context_.later([self = weak_from_this()] {
            auto banner = self.lock();
            if (!banner || banner->destroyed_) return;
            if (const AdError* fault = loadFault(banner->context_.settings)) {
                banner->onLoadFailed.raise(*fault);
                return;
            }
            // State and response are set before the events, so a handler that asks for them while
            // the load is being announced sees the filled banner.
            banner->loaded_ = true;
            banner->response_ = responseFor(banner->adUnit_, banner->test_, ++banner->context_.responses);
            banner->onLoaded.raise();
            banner->onImpression.raise();
            banner->onPaid.raise(AdValue{kBannerPaid, "USD"});
        });
    }
    void destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }
    ResponseInfo responseInfo() const override { return response_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }

    bool shown() const { return loaded_ && !destroyed_; }
    // Stays true after a failed load, since only destroy ends a request; the screen's reserved
    // strip then remains as well.
    bool requested() const { return requested_ && !destroyed_; }
    ShownBanner shownAs() const { return {adUnit_, size_, position_, test_}; }

private:
    SimulatedAdContext& context_;
    std::string adUnit_;
    AdSize size_;
    AdPosition position_;
    bool test_;
    bool loaded_ = false;
    bool requested_ = false;
    bool destroyed_ = false;
    ResponseInfo response_;
};

class SimulatedKestroSdk::Ad : public FullScreenAd, public ShownAd, public std::enable_shared_from_this<Ad> {
public:
    // The response is built from the members, not the parameter, which has been moved from by
    // then. That works because adUnit_ and test_ are declared before response_ and so are
    // initialised first.
    Ad(SimulatedAdContext& context, AdFormat format, std::string adUnit, bool test)
        : context_(context), format_(format), adUnit_(std::move(adUnit)), test_(test),
          response_(responseFor(adUnit_, test, ++context_.responses)) {}

    AdFormat format() const override { return format_; }
    bool canShowAd() const override { return !shown_ && !destroyed_; }
    void show() override { show(nullptr); }
    void show(RewardCallback earned) override {
        if (!canShowAd()) {
            onFullScreenFailed.raise(kShown);
            return;
        }
        // A refusal here leaves shown_ false, so the same ad can be shown later, once the slot is
        // free or the setting is off.
        if (context_.settings.showError || context_.onScreen) {
            onFullScreenFailed.raise(kCannotOpen);
            return;
        }
        shown_ = true;
        earned_ = std::move(earned);
        // The slot shares ownership, so the ad lives while on screen even if the game drops its
        // own pointer.
        context_.onScreen = shared_from_this();
        onFullScreenOpened.raise();
        onImpression.raise();
        onPaid.raise(AdValue{kFullScreenPaid, "USD"});
    }
    // Removes the ad without the reward or the closed event; those come from end() only.
    void destroy() override {
        destroyed_ = true;
        context_.takeOffScreen(this);
    }
    ResponseInfo responseInfo() const override { return response_; }

    std::string title() const override {
        const char* kind = format_ == AdFormat::Rewarded  ? "Rewarded"
                           : format_ == AdFormat::AppOpen ? "App open"
                                                          : "Interstitial";
        return std::string(test_ ? "Test ad · " : "") + kind + " · " + adUnit_;
    }
    bool rewarded() const override { return format_ == AdFormat::Rewarded; }
    void close() override { end(false); }
    void watchToEnd() override { end(true); }

private:
    void end(bool watched) {
        const auto keep = shared_from_this(); // the closing handlers may let go of this ad
        // The slot is freed before the callbacks run, so a reward or closing handler can show
        // another ad at once. The reward comes before the closed event.
        context_.takeOffScreen(this);
        if (watched && earned_) earned_(AdReward{"coins", 10.0});
        // Dropping the callback also releases whatever it captured.
        earned_ = nullptr;
        onFullScreenClosed.raise();
    }

    SimulatedAdContext& context_;
    AdFormat format_;
    std::string adUnit_;
    bool test_;
    ResponseInfo response_;
    RewardCallback earned_;
    bool shown_ = false;
    bool destroyed_ = false;
};

void SimulatedKestroSdk::initialize(std::function<void()> done) {
    context_.later([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

std::string SimulatedKestroSdk::testAdUnit(AdFormat format) const {
    return testAdUnits_[slot(format)];
}

void SimulatedKestroSdk::setTestAdUnit(AdFormat format, std::string adUnit) {
    testAdUnits_[slot(format)] = std::move(adUnit);
}

bool SimulatedKestroSdk::isTestAdUnit(const std::string& adUnit) const {
    // Test units that were not set are empty strings, so without the first check an empty ad unit
    // would count as a test unit.
    return !adUnit.empty() && std::find(testAdUnits_.begin(), testAdUnits_.end(), adUnit) != testAdUnits_.end();
}

std::shared_ptr<BannerView> SimulatedKestroSdk::createBanner(const std::string& adUnit, AdSize size,
                                                             AdPosition position) {
    auto banner = std::make_shared<Banner>(context_, adUnit, size, position, isTestAdUnit(adUnit));
    // Entries of released banners are cleared only here; the listing methods skip them in the
    // meantime. The order of creation is kept, and the screen assigns its strips in that order.
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

// The adaptive height grows with the width, between the standard 50 and 90 points.
AdSize SimulatedKestroSdk::anchoredAdaptiveSize(int width) const {
    const int w = std::max(width, 1);
    // A width of 360 gives 54 points; 320 gives 48, raised to 50; 728 gives 109, cut to 90. Widths
    // below 1 count as 1 and get 50.
    const int height = std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90);
    return {AdSize::Kind::AnchoredAdaptive, w, height};
}

void SimulatedKestroSdk::load(AdFormat format, const std::string& adUnit, LoadCallback answer) {
    context_.later([this, format, adUnit, answer = std::move(answer)] {
        // The settings are read at delivery, so a change made while the load waits still affects
        // its outcome.
        if (const AdError* fault = loadFault(context_.settings)) {
            answer(nullptr, *fault);
            return;
        }
        answer(std::make_shared<Ad>(context_, format, adUnit, isTestAdUnit(adUnit)), std::nullopt);
    });
}

std::vector<SimulatedKestroSdk::ShownBanner> SimulatedKestroSdk::shownBanners() const {
    std::vector<ShownBanner> shown;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->shown()) shown.push_back(banner->shownAs());
    return shown;
}

std::vector<SimulatedKestroSdk::ShownBanner> SimulatedKestroSdk::requestedBanners() const {
    std::vector<ShownBanner> requested;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->requested()) requested.push_back(banner->shownAs());
    return requested;
}

} // namespace engine
