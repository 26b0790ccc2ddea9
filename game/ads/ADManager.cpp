/*
 * Runs the ads of two networks from one placement table, whose rows name a network, format, unit
 * and reload rule. showAt decides whether an ad may come now, adsBreak covers the screen and stops
 * the clock, and presentAt hands the ad to its network. Loaded views and ads live in slots_,
 * indexed like placements. Breaks and open ads share the clock: each takes a hold through
 * holdTime, and the last releaseTime restores the scale. Network callbacks feed the same holds,
 * spacing and reloads.
 */
#include "game/ads/ADManager.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/ads/RewardManager.hpp"

#include <algorithm>
#include <sstream>

namespace game {

using Format = AdPlacement::Format;
using engine::FullScreenAd;
using engine::Log;

namespace {

// The messages of one format of the primary network; null: no message for that event.
struct FormatText {
    // For full-screen formats load, failure, success, paid, closed and failedToOpen are used
    // without a null check, so a new full-screen table has to fill them; the others may stay null.
    // Banners read load alone.
    const char* load = nullptr;
    const char* failure = nullptr;
    const char* success = nullptr;
    const char* paid = nullptr;
    const char* impression = nullptr;
    const char* clicked = nullptr;
    const char* opened = nullptr;
    const char* closed = nullptr;
    const char* failedToOpen = nullptr;
    const char* showing = nullptr;
    const char* notReady = nullptr;
};

std::string paidText(const char* format, const engine::AdValue& value) {
    // "{0} {1}." with the value in micro-units and the currency code.
    std::string text = format;
    const auto replace = [&text](const std::string& slot, const std::string& with) {
        // Replaces the first occurrence only, and leaves a format without the slot as it is. A
        // value of 1500 in USD turns "Rewarded ad paid {0} {1}." into "Rewarded ad paid 1500 USD."
        if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), with);
    };
    replace("{0}", std::to_string(value.valueMicros));
    replace("{1}", value.currencyCode);
    return text;
}

// The amount as the networks print a double: "10", "2.5".
std::string amountText(double amount) {
    std::ostringstream out;
    out << amount;
    return out.str();
}

// The tables are filled by position in the order of FormatText's fields, so a field added in the
// middle shifts the messages after it.
constexpr FormatText kBannerText{"Loading banner ad."};
constexpr FormatText kAdaptiveBannerText{"Loading apdbanner ad."};
constexpr FormatText kInterstitialText{"Loading the interstitial ad.",
                                       "interstitial ad failed to load an ad with error : ",
                                       "Interstitial ad loaded with response : ",
                                       "Interstitial ad paid {0} {1}.",
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       "Interstitial ad full screen content closed.",
                                       "Interstitial ad failed to open full screen content with error : ",
                                       "Showing interstitial ad.",
                                       "Interstitial ad is not ready yet."};
constexpr FormatText kRewardedText{"Loading the rewarded ad.",
                                   "Rewarded ad failed to load an ad with error : ",
                                   "Rewarded ad loaded with response : ",
                                   "Rewarded ad paid {0} {1}.",
                                   "Rewarded ad recorded an impression.",
                                   "Rewarded ad was clicked.",
                                   "Rewarded ad full screen content opened.",
                                   "Rewarded ad full screen content closed.",
                                   "Rewarded ad failed to open full screen content with error : ",
                                   nullptr,
                                   nullptr};
constexpr FormatText kAppOpenText{"Loading the app open ad.",
                                  "app open ad failed to load an ad with error : ",
                                  "App open ad loaded with response : ",
                                  "App open ad paid {0} {1}.",
                                  "App open ad recorded an impression.",
                                  "App open ad was clicked.",
                                  "App open ad full screen content opened.",
                                  "App open ad full screen content closed.",
                                  "App open ad failed to open full screen content with error : ",
                                  "Showing app open ad.",
                                  "App open ad is not ready yet."};

// Returns one of the constants above, which live as long as the program, so ad handlers can keep a
// reference to it.
const FormatText& textOf(Format format) {
    switch (format) {
    case Format::Banner:
    case Format::MediumRectangle:
        return kBannerText;
    case Format::AdaptiveBanner:
        return kAdaptiveBannerText;
    case Format::Interstitial:
        return kInterstitialText;
    case Format::Rewarded:
        return kRewardedText;
    case Format::AppOpen:
        break;
    }
    return kAppOpenText;
}

// A medium rectangle in a corner stands in the middle of that edge instead: at 300 points wide it
// runs past a narrow screen's side from a corner, and centred it leaves both sides alike.
engine::AdPosition centredAlong(engine::AdPosition position) {
    switch (position) {
    case engine::AdPosition::TopLeft:
    case engine::AdPosition::TopRight:
        return engine::AdPosition::Top;
    case engine::AdPosition::BottomLeft:
    case engine::AdPosition::BottomRight:
        return engine::AdPosition::Bottom;
    default:
        return position;
    }
}

void grantReward() {
    if (RewardManager* rewards = RewardManager::instance.get()) rewards->onUserRewarded();
}

} // namespace

ADManager::ADManager() {
    _androidAdUnitId = engine::OrrinSdk::kDefaultInterstitialAndroid;
    _iOsAdUnitId = engine::OrrinSdk::kDefaultInterstitialIos;
}

engine::KestroSdk& ADManager::kestro() const {
    return world().service<engine::AdNetworks>().kestro();
}

engine::OrrinSdk& ADManager::orrin() const {
    return world().service<engine::AdNetworks>().orrin();
}

bool ADManager::reachable() const {
    return world().application().reachability() != engine::Reachability::NotReachable;
}

bool ADManager::classic() const {
    return world().service<engine::Pacing>().classic;
}

// Rewarded ads and banners are outside the policy, and classic pacing switches it off for the
// rest; heldBack and the spacing apply only where this is true.
bool ADManager::paced(const AdPlacement& p) const {
    return (p.format == Format::Interstitial || p.format == Format::AppOpen) && !classic();
}

// Why the policy keeps a full-screen ad asked for at this moment back, if it does.
std::optional<std::string> ADManager::heldBack(AdMoment moment) const {
    const double now = world().time().realTime();
    if (moment == AdMoment::Pause && !policy.onPause) return "no ad on a pause";
    // showPlacement sets levelWon_ before it asks, so the ad shown for the first win passes this
    // rule.
    if (firstSession_ && policy.firstSessionAfterWin && !levelWon_) return "the first session has won no level yet";
    if (firstSession_ && now < policy.firstSessionSeconds)
        return "the first session is not " + amountText(policy.firstSessionSeconds) + " s old yet";
    // lastFullScreen_ is empty until a paced ad has started or closed, so the first one meets no
    // spacing. With 60 s of spacing and a last moment at 100, an ad at 130 is turned down (30 <
    // 60) and one at 160 goes ahead.
    if (lastFullScreen_ && now - *lastFullScreen_ < policy.spacingSeconds)
        return "less than " + amountText(policy.spacingSeconds) + " s since the last full-screen ad";
    return std::nullopt;
}

// The spacing counts from the latest start of a break and close of an ad the policy paces.
void ADManager::fullScreenMoment(std::size_t index) {
    if (index < placements.size() && paced(placements[index])) lastFullScreen_ = world().time().realTime();
}

bool ADManager::mayInterrupt() const {
    return !kickInFlight || !kickInFlight();
}

void ADManager::onSetUp() {
    // instance names the first manager alive. A second one marks itself before it is destroyed,
    // and onEnabled and onStart look at that mark, so it neither rewrites units nor initializes
    // networks or loads ads.
    if (ADManager* first = instance.get(); first && first != this) {
        duplicate_ = true;
        world().destroy(sceneObject());
        return;
    }
    instance = this;
    // Loaded ads, the holds on the clock and the time of the last ad are members here, so a scene
    // change must not take the object with it.
    sceneObject().setKeepAcrossLoads(true);
    if (!classic()) {
        // The first orchestrator of a run is the launch; the count never goes below what it read.
        constexpr engine::KeyValueStore::Range kCount{0, engine::KeyValueStore::kIntRange.high};
        engine::KeyValueStore& store = world().service<engine::StoreService>().store();
        // Read before it is raised: a first launch reads 0 and leaves 1, so only that run counts
        // as the first session.
        firstSession_ = store.getInt(kLaunchesKey, 0, kCount) == 0;
        store.add(kLaunchesKey, 1, 0, kCount);
    }
    const bool ios = world().application().platform() == engine::Platform::IPhonePlayer;
    Orrin_AD_ID = ios ? _iOsAdUnitId : _androidAdUnitId;
}

void ADManager::onEnabled() {
    if (duplicate_ || !Run_Ads_In_Test_Mode) return;
    for (AdPlacement& p : placements) {
        if (p.network == AdPlacement::Network::Kestro && Enable_Kestro)
            p.unit = kestro().testAdUnit(p.networkFormat());
        else if (p.network == AdPlacement::Network::Orrin && Enable_Orrin)
            p.unit = orrin().testPlacement();
    }
    if (Enable_Orrin) Orrin_AD_ID = orrin().testPlacement();
}

void ADManager::onStart() {
    if (duplicate_) return;
    if (Enable_Kestro) {
        kestro().setRaiseEventsOnMainThread(true);
        kestro().initialize([] { Log::info("Kestro Ads initialized."); });
    }
    if (!Enable_Orrin) {
        _gameId = _androidGameId;
        engine::OrrinSdk& sdk = orrin();
        if (!sdk.isInitialized() && sdk.isSupported()) sdk.initialize(_gameId, Run_Ads_In_Test_Mode, *this);
    }
    // Ads reloaded after closing need a first load here, as showAt works with what is already
    // loaded. Banners and BeforeShow ads load when they are asked for.
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (!placements[i].banner() && placements[i].reload == AdPlacement::Reload::AfterClose) loadAt(i);
    kestro().appStateChanged.add<&ADManager::OnAppStateChanged>(this);
    world().time().timeScaleChanged.add<&ADManager::timeScaleChanged>(this);
}

// The placement table.

std::size_t ADManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (placements[i].name == name) return i;
    return kNone;
}

std::size_t ADManager::found(std::string_view name) const {
    const std::size_t index = indexOf(name);
    if (index == kNone) Log::error("No ad placement named \"" + std::string(name) + "\".");
    return index;
}

ADManager::Slot& ADManager::slotAt(std::size_t index) {
    // Slots are made on first use and never shrink. Growing can move them, so a reference from
    // here holds only until the table gains a row and slotAt is called again.
    if (slots_.size() < placements.size()) slots_.resize(placements.size());
    return slots_[index];
}

const AdPlacement* ADManager::placement(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index == kNone ? nullptr : &placements[index];
}

std::shared_ptr<engine::BannerView> ADManager::bannerOf(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index < slots_.size() ? slots_[index].banner : nullptr;
}

std::shared_ptr<FullScreenAd> ADManager::adOf(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index < slots_.size() ? slots_[index].ad : nullptr;
}

void ADManager::showPlacement(std::string_view name, AdMoment moment) {
    if (moment == AdMoment::LevelWon) levelWon_ = true;
    if (const std::size_t index = found(name); index != kNone) showAt(index, moment);
}

void ADManager::loadPlacement(std::string_view name) {
    if (const std::size_t index = found(name); index != kNone) loadAt(index);
}

void ADManager::hidePlacement(std::string_view name) {
    // Touches the banner slot alone; a full-screen ad of that name stays loaded.
    if (const std::size_t index = found(name); index != kNone) destroyBanner(slotAt(index).banner);
}

// Goes straight to the network, without the pacing check or the break that showPlacement puts
// around an ad.
void ADManager::present(std::string_view name) {
    if (const std::size_t index = found(name); index != kNone) presentAt(index);
}

void ADManager::createBanner(std::string_view name) {
    if (const std::size_t index = found(name); index != kNone) createBannerAt(index);
}

// A banner loads at its place whenever it is asked for, while the network can be reached; a
// full-screen ad that is kept loaded waits for its load, one loaded afresh starts its break at once.
void ADManager::showAt(std::size_t index, AdMoment moment) {
    const AdPlacement& p = placements[index];
    if (p.banner()) {
        if (reachable()) loadAt(index);
        return;
    }
    if (paced(p)) {
        if (const auto reason = heldBack(moment)) {
            Log::info("The " + p.name + " ad is held back: " + *reason + ".");
            return;
        }
    }
    // Loading now gives the ad the length of the break to arrive; for Kestro, presentAt then
    // checks whether it did.
    if (p.reload == AdPlacement::Reload::BeforeShow) {
        loadAt(index);
    } else if (p.network == AdPlacement::Network::Kestro) {
        const auto& ad = slotAt(index).ad;
        // A kept-loaded ad that is not ready ends the request here, before the screen is covered
        // and the clock stopped.
        if (!ad || !ad->canShowAd()) return;
    }
    // Stamped before the routine, which may wait for a kick, so a second paced request in that
    // time already meets the spacing.
    fullScreenMoment(index);
    startRoutine(adsBreak(index));
}

void ADManager::loadAt(std::size_t index) {
    const AdPlacement& p = placements[index];
    if (p.network == AdPlacement::Network::Orrin) {
        Log::info("Loading Ad: " + p.unit);
        orrin().load(p.unit, *this);
    } else if (!p.banner()) {
        loadFullScreen(index);
    } else {
        // A reference to the slot itself, so the view that createBannerAt stores is seen here. An
        // existing view is loaded again rather than replaced.
        auto& view = slotAt(index).banner;
        if (!view) createBannerAt(index);
        Log::info(textOf(p.format).load);
        view->loadAd();
        attachBannerHandlers(view);
    }
}

void ADManager::presentAt(std::size_t index) {
    const AdPlacement& p = placements[index];
    if (p.banner()) {
        loadAt(index);
        return;
    }
    if (p.network == AdPlacement::Network::Orrin) {
        Log::info("Showing Ad: " + p.unit);
        orrin().show(p.unit, *this);
        return;
    }
    const FormatText& text = textOf(p.format);
    const std::shared_ptr<FullScreenAd> ad = slotAt(index).ad;
    // Asked again although showAt asked: a kick and the break may have passed since, and present
    // comes here without a check.
    if (!ad || !ad->canShowAd()) {
        if (text.notReady) Log::error(text.notReady);
        return;
    }
    if (text.showing) Log::info(text.showing);
    if (p.format != Format::Rewarded) {
        ad->show();
        return;
    }
    // The reward's type and amount change nothing: what is granted is the reward manager's.
    ad->show([](const engine::AdReward& reward) {
        Log::info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amountText(reward.amount) +
                  ".");
        grantReward();
    });
}

// Ads breaks.

// Real time throughout: a break runs the same when a level has stopped the game's clock, and it
// stops that clock itself until the break is over. One asked for while a kick is in play starts
// once the kick is over.
engine::Routine ADManager::adsBreak(std::size_t index) {
    // The wait comes before holdTime, so a kick in play finishes without the break stopping its
    // clock.
    while (!mayInterrupt())
        co_await engine::nextFrame();
    showBreak(true);
    holdTime();
    co_await engine::realSeconds(placements[index].breakSeconds);
    presentAt(index);
    // The break's own hold lasts half a second past the show. An ad that opens within it adds
    // another: the count goes 1, 2, then 1 when the break lets go, and the clock stays stopped
    // until the ad closes and the count is 0.
    co_await engine::realSeconds(0.5);
    showBreak(false);
    releaseTime();
}

void ADManager::showBreak(bool shown) {
    if (engine::SceneObject* overlay = Ads_Break.get()) overlay->setActive(shown);
}

void ADManager::holdTime() {
    engine::Time& time = world().time();
    // Only the first hold saves the scale; a later one would save the 0 set below, and releaseTime
    // would leave the game stopped.
    if (timeHolds_++ == 0) heldScale_ = time.timeScale();
    time.setTimeScale(0.0f);
    // Music and crowd do not play on under an ad; the player's own switches stay as they are.
    if (timeHolds_ == 1 && !classic()) {
        world().service<engine::AudioSystem>().setSilenced(true);
        silenced_ = true;
    }
}

// A scale set by the game while an ad holds the clock (a level left, slow motion ending) is the
// one to go back to afterwards.
void ADManager::timeScaleChanged(float scale) {
    // The zero that holdTime and the line below set comes back through this event, so zero is
    // ignored. If the game sets 0.5 during an ad, heldScale_ becomes 0.5, the clock goes back to
    // 0, and releaseTime later sets 0.5.
    if (timeHolds_ == 0 || scale == 0.0f) return;
    heldScale_ = scale;
    world().time().setTimeScale(0.0f);
}

void ADManager::releaseTime() {
    if (timeHolds_ == 0) return;
    if (--timeHolds_ > 0) return;
    // The count is already 0 here, so timeScaleChanged lets this scale through.
    world().time().setTimeScale(heldScale_);
    // silenced_ decides rather than classic(), so the sound comes back even if the pacing changed
    // during the ad.
    if (silenced_) world().service<engine::AudioSystem>().setSilenced(false);
    silenced_ = false;
}

void ADManager::adOpened(const void* ad) {
    // One hold per ad, however often it reports opening. The pointer is only a key and is not
    // followed.
    if (std::find(adsUp_.begin(), adsUp_.end(), ad) != adsUp_.end()) return;
    adsUp_.push_back(ad);
    holdTime();
}

void ADManager::adEnded(const void* ad) {
    const auto up = std::find(adsUp_.begin(), adsUp_.end(), ad);
    // An ad not listed has no hold to give back. A close followed by a reload comes here twice for
    // the same ad, from the close handler and from destroyFullScreen, and releases once.
    if (up == adsUp_.end()) return;
    adsUp_.erase(up);
    releaseTime();
}

// Banners.

void ADManager::createBannerAt(std::size_t index) {
    const AdPlacement& p = placements[index];
    auto& view = slotAt(index).banner;
    Log::info("Creating banner view");
    if (view) destroyBanner(view);
    engine::KestroSdk& sdk = kestro();
    const engine::AdPosition position =
        p.format == Format::MediumRectangle && !classic() ? centredAlong(p.position) : p.position;
    const engine::AdSize size = p.format == Format::AdaptiveBanner    ? sdk.anchoredAdaptiveSize(sdk.fullWidth())
                                : p.format == Format::MediumRectangle ? engine::AdSize::mediumRectangle()
                                                                      : engine::AdSize::standard();
    view = sdk.createBanner(p.unit, size, position);
}

void ADManager::destroyBanner(std::shared_ptr<engine::BannerView>& view) {
    if (!view) return;
    Log::info("Destroying banner view.");
    // A caller of bannerOf may still share the view, so it is destroyed outright and not just let
    // go.
    view->destroy();
    view.reset();
}

// Added on every load and never removed: a banner loaded twice reports each event twice.
void ADManager::attachBannerHandlers(const std::shared_ptr<engine::BannerView>& view) {
    engine::BannerView& v = *view;
    // The view owns this handler, so a strong pointer to it would form a cycle and keep it alive.
    v.onLoaded.subscribe([weak = std::weak_ptr<engine::BannerView>(view)] {
        const auto banner = weak.lock();
        Log::info("Banner view loaded an ad with response : " + (banner ? banner->responseInfo().text() : ""));
    });
    v.onLoadFailed.subscribe([](const engine::AdError& error) {
        Log::error("Banner view failed to load an ad with error : " + error.text());
    });
    v.onPaid.subscribe([](const engine::AdValue& value) { Log::info(paidText("Banner view paid {0} {1}.", value)); });
    v.onImpression.subscribe([] { Log::info("Banner view recorded an impression."); });
    v.onClicked.subscribe([] { Log::info("Banner view was clicked."); });
    v.onFullScreenOpened.subscribe([] { Log::info("Banner view full screen content opened."); });
    v.onFullScreenClosed.subscribe([] { Log::info("Banner view full screen content closed."); });
}

// Full-screen ads.

void ADManager::destroyFullScreen(std::shared_ptr<FullScreenAd>& ad) {
    if (!ad) return;
    // The ad's hold is given back first, so the clock does not depend on a close event from an ad
    // being destroyed.
    adEnded(ad.get());
    ad->destroy();
    ad.reset();
}

void ADManager::loadFullScreen(std::size_t index) {
    const AdPlacement& p = placements[index];
    const FormatText& text = textOf(p.format);
    // The old ad goes before the new one is asked for, so the slot is empty while the load runs
    // and a show in that time finds nothing.
    destroyFullScreen(slotAt(index).ad);
    Log::info(text.load);
    // The answer can come later, so it carries the index and a handle rather than references to
    // the row or the slot.
    kestro().load(p.networkFormat(), p.unit,
                  [self = engine::Handle<ADManager>(this), &text, index](std::shared_ptr<FullScreenAd> ad,
                                                                         std::optional<engine::AdError> error) {
                      if (!ad || error) {
                          Log::error(text.failure + (error ? error->text() : std::string()));
                          return;
                      }
                      Log::info(text.success + ad->responseInfo().text());
                      if (!self) {
                          // With the manager gone there is no slot to keep the ad in, so it is
                          // destroyed here.
                          ad->destroy();
                          return;
                      }
                      auto& slot = self->slotAt(index).ad;
                      // Loads can overlap: the second to answer finds the first one's ad in the
                      // slot and replaces it.
                      self->destroyFullScreen(slot);
                      slot = ad;
                      self->attachFullScreenHandlers(index, ad);
                  });
}

void ADManager::attachFullScreenHandlers(std::size_t index, const std::shared_ptr<FullScreenAd>& ad) {
    const engine::Handle<ADManager> self(this);
    // A raw pointer, used as the key in adsUp_; a shared one inside the ad's own handlers would
    // keep the ad alive.
    const FullScreenAd* raw = ad.get();
    const FormatText& text = textOf(placements[index].format);
    const bool reload = placements[index].reload == AdPlacement::Reload::AfterClose;
    ad->onPaid.subscribe([&text](const engine::AdValue& value) { Log::info(paidText(text.paid, value)); });
    if (text.impression) ad->onImpression.subscribe([&text] { Log::info(text.impression); });
    if (text.clicked) ad->onClicked.subscribe([&text] { Log::info(text.clicked); });
    ad->onFullScreenOpened.subscribe([&text, self, raw] {
        if (text.opened) Log::info(text.opened);
        if (self) self->adOpened(raw);
    });
    ad->onFullScreenClosed.subscribe([&text, self, raw, index, reload] {
        Log::info(text.closed);
        if (!self) return;
        self->adEnded(raw);
        self->fullScreenMoment(index);
        if (reload) self->loadAt(index);
    });
    ad->onFullScreenFailed.subscribe([&text, self, raw](const engine::AdError& error) {
        Log::error(text.failedToOpen + error.text());
        if (self) self->adEnded(raw);
    });
}

void ADManager::OnAppStateChanged(engine::AppState state) {
    Log::info(std::string("App State changed to : ") + engine::appStateName(state));
    if (state == engine::AppState::Foreground && IsAdAvailable()) Show_AppOpen_Ad(AdMoment::Foreground);
}

// The second network.

void ADManager::LoadOrrinAd() {
    Log::info("Loading Ad: " + Orrin_AD_ID);
    orrin().load(Orrin_AD_ID, *this);
}

void ADManager::ShowAd() {
    Log::info("Showing Ad: " + Orrin_AD_ID);
    orrin().show(Orrin_AD_ID, *this);
}

// A placement of the second network holds the game's time while it is up, like the primary
// network's full-screen ads; its reload and reward come when it ends.
void ADManager::OnOrrinAdsShowStart(const std::string& unit) {
    // No ad object is at hand to key the hold, so the address of the row serves. It has to be the
    // same when the ad ends, so the table may not move while one is up.
    for (const AdPlacement& p : placements)
        if (p.network == AdPlacement::Network::Orrin && p.unit == unit) adOpened(&p);
}

void ADManager::OnOrrinAdsShowFailure(const std::string& unit, engine::OrrinShowError error,
                                      const std::string& message) {
    OrrinInterstitialListener::OnOrrinAdsShowFailure(unit, error, message);
    for (const AdPlacement& p : placements)
        if (p.network == AdPlacement::Network::Orrin && p.unit == unit) adEnded(&p);
}

void ADManager::OnOrrinAdsShowComplete(const std::string& unit, engine::OrrinShowCompletionState state) {
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const AdPlacement& p = placements[i];
        if (p.network != AdPlacement::Network::Orrin || p.unit != unit) continue;
        adEnded(&p);
        fullScreenMoment(i);
        // The reward needs Completed; another state still frees the clock and reloads.
        if (p.format == Format::Rewarded && state == engine::OrrinShowCompletionState::Completed) grantReward();
        if (p.reload == AdPlacement::Reload::AfterClose) loadAt(i);
    }
}

} // namespace game
