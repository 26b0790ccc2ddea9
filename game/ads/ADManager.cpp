#include "game/ads/ADManager.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/ads/RewardManager.hpp"

#include <algorithm>
#include <sstream>

namespace game {

using engine::AdFormat;
using engine::FullScreenAd;
using engine::Log;

// The messages and the field of one kind of full-screen ad; null: no message for that event.
struct ADManager::FullScreenKind {
    AdFormat format;
    std::string ADManager::*adUnit;
    std::shared_ptr<FullScreenAd> ADManager::*field;
    const char* load;
    const char* failure;
    const char* success;
    const char* paid;
    const char* impression;
    const char* clicked;
    const char* opened;
    const char* closed;
    const char* failedToOpen;
    void (ADManager::*reloadAfterClose)();
};

namespace {

std::string paidText(const char* format, const engine::AdValue& value) {
    // "{0} {1}." with the value in micro-units and the currency code.
    std::string text = format;
    const auto replace = [&text](const std::string& slot, const std::string& with) {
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

} // namespace

const ADManager::FullScreenKind ADManager::kInterstitial{
    AdFormat::Interstitial,
    &ADManager::Kestro_Interstial_ID,
    &ADManager::_interstitialAd,
    "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    "Interstitial ad paid {0} {1}.",
    nullptr,
    nullptr,
    nullptr,
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
    &ADManager::LoadInterstitialAd};
const ADManager::FullScreenKind ADManager::kRewarded{AdFormat::Rewarded,
                                                     &ADManager::Kestro_Rewarded_ID,
                                                     &ADManager::_rewardedAd,
                                                     "Loading the rewarded ad.",
                                                     "Rewarded ad failed to load an ad with error : ",
                                                     "Rewarded ad loaded with response : ",
                                                     "Rewarded ad paid {0} {1}.",
                                                     "Rewarded ad recorded an impression.",
                                                     "Rewarded ad was clicked.",
                                                     "Rewarded ad full screen content opened.",
                                                     "Rewarded ad full screen content closed.",
                                                     "Rewarded ad failed to open full screen content with error : ",
                                                     &ADManager::LoadRewardedAd};
const ADManager::FullScreenKind ADManager::kAppOpen{AdFormat::AppOpen,
                                                    &ADManager::Kestro_App_Open_ID,
                                                    &ADManager::appOpenAd,
                                                    "Loading the app open ad.",
                                                    "app open ad failed to load an ad with error : ",
                                                    "App open ad loaded with response : ",
                                                    "App open ad paid {0} {1}.",
                                                    "App open ad recorded an impression.",
                                                    "App open ad was clicked.",
                                                    "App open ad full screen content opened.",
                                                    "App open ad full screen content closed.",
                                                    "App open ad failed to open full screen content with error : ",
                                                    nullptr};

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

bool ADManager::mayInterrupt() const {
    return !kickInFlight || !kickInFlight();
}

void ADManager::onSetUp() {
    if (ADManager* first = instance.get(); first && first != this) {
        duplicate_ = true;
        world().destroy(sceneObject());
        return;
    }
    instance = this;
    sceneObject().setKeepAcrossLoads(true);
    const bool ios = world().application().platform() == engine::Platform::IPhonePlayer;
    Orrin_AD_ID = ios ? _iOsAdUnitId : _androidAdUnitId;
}

void ADManager::onEnabled() {
    if (duplicate_ || !Run_Ads_In_Test_Mode) return;
    if (Enable_Kestro) {
        const engine::KestroSdk& sdk = kestro();
        Kestro_Small_Banner_ID = Kestro_Adptive_Banner_ID = Kestro_Big_Banner_ID = sdk.testAdUnit(AdFormat::Banner);
        Kestro_Interstial_ID = sdk.testAdUnit(AdFormat::Interstitial);
        Kestro_Rewarded_ID = sdk.testAdUnit(AdFormat::Rewarded);
        Kestro_App_Open_ID = sdk.testAdUnit(AdFormat::AppOpen);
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
    LoadInterstitialAd();
    LoadRewardedAd();
    kestro().appStateChanged.add<&ADManager::OnAppStateChanged>(this);
    world().time().timeScaleChanged.add<&ADManager::timeScaleChanged>(this);
}

// Ads breaks.

void ADManager::Show_Interstitial_Ads() {
    if (_interstitialAd && _interstitialAd->canShowAd()) startRoutine(adsBreak(2.0, &ADManager::ShowInterstitialAd));
}

void ADManager::Show_Orrin_Kestro_Reward_Ads() {
    if (_rewardedAd && _rewardedAd->canShowAd()) startRoutine(adsBreak(3.0, &ADManager::ShowRewardedAd));
}

void ADManager::Show_AppOpen_Ad() {
    LoadAppOpenAd();
    startRoutine(adsBreak(4.0, &ADManager::ShowAppOpenAd));
}

// Real time throughout: a break runs the same when a level has stopped the game's clock, and it
// stops that clock itself until the break is over. One asked for while a kick is in play starts
// once the kick is over.
engine::Routine ADManager::adsBreak(double wait, void (ADManager::*show)()) {
    while (!mayInterrupt())
        co_await engine::nextFrame();
    showBreak(true);
    holdTime();
    co_await engine::realSeconds(wait);
    (this->*show)();
    co_await engine::realSeconds(0.5);
    showBreak(false);
    releaseTime();
}

void ADManager::showBreak(bool shown) {
    if (engine::SceneObject* overlay = Ads_Break.get()) overlay->setActive(shown);
}

void ADManager::holdTime() {
    engine::Time& time = world().time();
    if (timeHolds_++ == 0) heldScale_ = time.timeScale();
    time.setTimeScale(0.0f);
}

// A scale set by the game while an ad holds the clock (a level left, slow motion ending) is the
// one to go back to afterwards.
void ADManager::timeScaleChanged(float scale) {
    if (timeHolds_ == 0 || scale == 0.0f) return;
    heldScale_ = scale;
    world().time().setTimeScale(0.0f);
}

void ADManager::releaseTime() {
    if (timeHolds_ == 0) return;
    if (--timeHolds_ == 0) world().time().setTimeScale(heldScale_);
}

void ADManager::adOpened(const FullScreenAd* ad) {
    if (std::find(adsUp_.begin(), adsUp_.end(), ad) != adsUp_.end()) return;
    adsUp_.push_back(ad);
    holdTime();
}

void ADManager::adEnded(const FullScreenAd* ad) {
    const auto up = std::find(adsUp_.begin(), adsUp_.end(), ad);
    if (up == adsUp_.end()) return;
    adsUp_.erase(up);
    releaseTime();
}

// Banners.

void ADManager::ShowAdaptiveBanner() {
    if (reachable()) LoadAdpBannerAd();
}

void ADManager::Show_Big_Banner() {
    if (!reachable()) return;
    if (!_bigbannerView) CreatebigBannerView();
    Log::info("Loading banner ad.");
    _bigbannerView->loadAd();
}

void ADManager::Destroy_BigSmall_Banner_Ad() {
    destroyBanner(_bigbannerView);
}

void ADManager::Show_Top_Small_Banner() {
    if (reachable()) LoadBannerAd();
}

void ADManager::CreateBannerView() {
    Log::info("Creating banner view");
    if (_bannerView) Destroy_Small_Banner_Ad();
    _bannerView =
        kestro().createBanner(Kestro_Small_Banner_ID, engine::AdSize::standard(), engine::AdPosition::BottomLeft);
}

void ADManager::CreatebigBannerView() {
    Log::info("Creating banner view");
    if (_bigbannerView) Destroy_BigSmall_Banner_Ad();
    _bigbannerView =
        kestro().createBanner(Kestro_Big_Banner_ID, engine::AdSize::mediumRectangle(), engine::AdPosition::BottomLeft);
}

void ADManager::CreateAdaptiveBannerView() {
    Log::info("Creating banner view");
    if (_AdpBannerView) DestroyAdpBannerAd();
    engine::KestroSdk& sdk = kestro();
    _AdpBannerView =
        sdk.createBanner(Kestro_Adptive_Banner_ID, sdk.anchoredAdaptiveSize(sdk.fullWidth()), engine::AdPosition::Top);
}

void ADManager::Destroy_Small_Banner_Ad() {
    destroyBanner(_bannerView);
}

void ADManager::DestroyAdpBannerAd() {
    destroyBanner(_AdpBannerView);
}

void ADManager::destroyBanner(std::shared_ptr<engine::BannerView>& view) {
    if (!view) return;
    Log::info("Destroying banner view.");
    view->destroy();
    view.reset();
}

void ADManager::LoadBannerAd() {
    if (!_bannerView) CreateBannerView();
    Log::info("Loading banner ad.");
    _bannerView->loadAd();
    attachBannerHandlers(_bannerView);
}

void ADManager::LoadAdpBannerAd() {
    if (!_AdpBannerView) CreateAdaptiveBannerView();
    Log::info("Loading apdbanner ad.");
    _AdpBannerView->loadAd();
    attachBannerHandlers(_AdpBannerView);
}

// Added on every load and never removed: a banner loaded twice reports each event twice.
void ADManager::attachBannerHandlers(const std::shared_ptr<engine::BannerView>& view) {
    engine::BannerView& v = *view;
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

void ADManager::LoadInterstitialAd() {
    loadFullScreen(kInterstitial);
}

void ADManager::LoadRewardedAd() {
    loadFullScreen(kRewarded);
}

void ADManager::LoadAppOpenAd() {
    loadFullScreen(kAppOpen);
}

void ADManager::destroyFullScreen(std::shared_ptr<FullScreenAd>& ad) {
    if (!ad) return;
    adEnded(ad.get());
    ad->destroy();
    ad.reset();
}

void ADManager::loadFullScreen(const FullScreenKind& kind) {
    destroyFullScreen(this->*kind.field);
    Log::info(kind.load);
    kestro().load(kind.format, this->*kind.adUnit,
                  [self = engine::Handle<ADManager>(this), &kind](std::shared_ptr<FullScreenAd> ad,
                                                                  std::optional<engine::AdError> error) {
                      if (!ad || error) {
                          Log::error(kind.failure + (error ? error->text() : std::string()));
                          return;
                      }
                      Log::info(kind.success + ad->responseInfo().text());
                      if (!self) {
                          ad->destroy();
                          return;
                      }
                      self->destroyFullScreen(self.get()->*kind.field);
                      self.get()->*kind.field = ad;
                      self->attachFullScreenHandlers(kind, ad);
                  });
}

void ADManager::attachFullScreenHandlers(const FullScreenKind& kind, const std::shared_ptr<FullScreenAd>& ad) {
    const engine::Handle<ADManager> self(this);
    const FullScreenAd* raw = ad.get();
    ad->onPaid.subscribe([&kind](const engine::AdValue& value) { Log::info(paidText(kind.paid, value)); });
    if (kind.impression) ad->onImpression.subscribe([&kind] { Log::info(kind.impression); });
    if (kind.clicked) ad->onClicked.subscribe([&kind] { Log::info(kind.clicked); });
    ad->onFullScreenOpened.subscribe([&kind, self, raw] {
        if (kind.opened) Log::info(kind.opened);
        if (self) self->adOpened(raw);
    });
    ad->onFullScreenClosed.subscribe([&kind, self, raw] {
        Log::info(kind.closed);
        if (!self) return;
        self->adEnded(raw);
        if (kind.reloadAfterClose) (self.get()->*kind.reloadAfterClose)();
    });
    ad->onFullScreenFailed.subscribe([&kind, self, raw](const engine::AdError& error) {
        Log::error(kind.failedToOpen + error.text());
        if (self) self->adEnded(raw);
    });
}

void ADManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->canShowAd()) {
        Log::info("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        Log::error("Interstitial ad is not ready yet.");
    }
}

void ADManager::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->canShowAd()) return;
    // The reward's type and amount change nothing: what is granted is the reward manager's.
    _rewardedAd->show([](const engine::AdReward& reward) {
        Log::info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amountText(reward.amount) +
                  ".");
        if (RewardManager* rewards = RewardManager::instance.get()) rewards->onUserRewarded();
    });
}

void ADManager::ShowAppOpenAd() {
    if (appOpenAd && appOpenAd->canShowAd()) {
        Log::info("Showing app open ad.");
        appOpenAd->show();
    } else {
        Log::error("App open ad is not ready yet.");
    }
}

void ADManager::OnAppStateChanged(engine::AppState state) {
    Log::info(std::string("App State changed to : ") + engine::appStateName(state));
    if (state == engine::AppState::Foreground && appOpenAd) Show_AppOpen_Ad();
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

void ADManager::Show_orrin_intersitailAd() {
    ShowAd();
}

} // namespace game
