#pragma once

#include "engine/ads/BannerView.hpp"
#include "engine/ads/FullScreenAd.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/ads/AdPlacement.hpp"
#include "game/ads/AdPolicy.hpp"
#include "game/ads/OrrinInterstitialListener.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KestroSdk;
class OrrinSdk;
} // namespace engine

namespace game {

// The one ad orchestrator: every screen asks it for ads, by the name of a placement (a row of the
// placement table from ads.json). It drives both networks, keeps the full-screen ads that reload
// after close loaded, puts the ads break on screen before each full-screen ad and holds the game's
// time still while a full-screen ad is up. Banners and full-screen ads take the same path. The
// first one set up survives every scene load; later copies remove themselves. At the player's
// pacing (not classic) the policy decides whether an interstitial or app-open ad asked for starts
// its break at all, and the game's sound is silent while a full-screen ad or its break is up.
class ADManager : public engine::Component, public OrrinInterstitialListener {
public:
    static inline engine::WorldSlot<ADManager> instance;

    // The placements the game's screens ask for; the table must hold each.
    static constexpr const char* kTopBanner = "topBanner";
    static constexpr const char* kSmallBanner = "smallBanner";
    static constexpr const char* kBigBanner = "bigBanner";
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kAppOpen = "appOpen";
    static constexpr std::array<const char*, 6> kAskedFor{kTopBanner,    kSmallBanner, kBigBanner,
                                                          kInterstitial, kRewarded,    kAppOpen};
    // How many times the game has been launched, counted by the first orchestrator of each run at
    // the player's pacing; none before means this is the player's first session.
    static constexpr const char* kLaunchesKey = "launches";

    // Configuration.
    engine::Handle<engine::SceneObject> Ads_Break;
    bool Enable_Kestro = false;
    bool Enable_Orrin = false;
    bool Run_Ads_In_Test_Mode = true;
    // Set before set-up; in test mode an enabled network's units become its test ones then.
    std::vector<AdPlacement> placements;
    AdPolicy policy;
    std::string _androidGameId;
    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    // A kick in play, as the scene's turn cycle knows it; no full-screen ad interrupts one.
    std::function<bool()> kickInFlight;

    // Runtime.
    std::string Orrin_AD_ID;
    std::string _gameId;

    ADManager();

    void onSetUp() override;
    void onEnabled() override;
    void onStart() override;

    // The one path. Show: a banner loads at its place; a full-screen ad (loaded first when it
    // reloads before each show) comes after its break. Load: the ad alone. Hide: a banner goes.
    // An unknown name logs an error and does nothing else.
    void showPlacement(std::string_view name, AdMoment moment = AdMoment::Unnamed);
    void loadPlacement(std::string_view name);
    void hidePlacement(std::string_view name);
    const AdPlacement* placement(std::string_view name) const;
    std::shared_ptr<engine::BannerView> bannerOf(std::string_view name) const;
    std::shared_ptr<engine::FullScreenAd> adOf(std::string_view name) const;

    // The names the screens and scenarios have always used.
    void Show_Interstitial_Ads(AdMoment moment = AdMoment::Unnamed) { showPlacement(kInterstitial, moment); }
    void Show_Orrin_Kestro_Reward_Ads() { showPlacement(kRewarded); }
    void Show_AppOpen_Ad(AdMoment moment = AdMoment::Unnamed) { showPlacement(kAppOpen, moment); }
    void ShowAdaptiveBanner() { showPlacement(kTopBanner); }
    void Show_Big_Banner() { showPlacement(kBigBanner); }
    void Destroy_BigSmall_Banner_Ad() { hidePlacement(kBigBanner); }
    void Show_Top_Small_Banner() { showPlacement(kSmallBanner); }

    void CreateBannerView() { createBanner(kSmallBanner); }
    void CreatebigBannerView() { createBanner(kBigBanner); }
    void CreateAdaptiveBannerView() { createBanner(kTopBanner); }
    void Destroy_Small_Banner_Ad() { hidePlacement(kSmallBanner); }
    void DestroyAdpBannerAd() { hidePlacement(kTopBanner); }
    void LoadBannerAd() { loadPlacement(kSmallBanner); }
    void LoadAdpBannerAd() { loadPlacement(kTopBanner); }

    void LoadInterstitialAd() { loadPlacement(kInterstitial); }
    void LoadRewardedAd() { loadPlacement(kRewarded); }
    void LoadAppOpenAd() { loadPlacement(kAppOpen); }
    void ShowInterstitialAd() { present(kInterstitial); }
    void ShowRewardedAd() { present(kRewarded); }
    void ShowAppOpenAd() { present(kAppOpen); }
    bool IsAdAvailable() const { return adOf(kAppOpen) != nullptr; }

    // The orchestrator's own placement of the second network, chosen by platform.
    void LoadOrrinAd();
    void ShowAd();
    void Show_orrin_intersitailAd() { ShowAd(); }

    // Whether the game's time is being held still for an ads break or a full-screen ad.
    bool holdingTime() const { return timeHolds_ > 0; }
    // Whether this run is the player's first session, as the launch count said at set-up.
    bool firstSession() const { return firstSession_; }

    void OnOrrinAdsShowStart(const std::string& placement) override;
    void OnOrrinAdsShowFailure(const std::string& placement, engine::OrrinShowError error,
                               const std::string& message) override;
    void OnOrrinAdsShowComplete(const std::string& placement, engine::OrrinShowCompletionState state) override;

private:
    // What a placement has on the network now.
    struct Slot {
        std::shared_ptr<engine::BannerView> banner;
        std::shared_ptr<engine::FullScreenAd> ad;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    engine::KestroSdk& kestro() const;
    engine::OrrinSdk& orrin() const;
    bool reachable() const;
    bool mayInterrupt() const;
    std::size_t indexOf(std::string_view name) const;
    std::size_t found(std::string_view name) const;
    Slot& slotAt(std::size_t index);
    void OnAppStateChanged(engine::AppState state);
    bool classic() const;
    bool paced(const AdPlacement& p) const;
    std::optional<std::string> heldBack(AdMoment moment) const;
    void fullScreenMoment(std::size_t index);
    void showAt(std::size_t index, AdMoment moment);
    void loadAt(std::size_t index);
    void present(std::string_view name);
    void presentAt(std::size_t index);
    void createBanner(std::string_view name);
    void createBannerAt(std::size_t index);
    void attachBannerHandlers(const std::shared_ptr<engine::BannerView>& view);
    void loadFullScreen(std::size_t index);
    void attachFullScreenHandlers(std::size_t index, const std::shared_ptr<engine::FullScreenAd>& ad);
    void destroyBanner(std::shared_ptr<engine::BannerView>& view);
    void destroyFullScreen(std::shared_ptr<engine::FullScreenAd>& ad);
    engine::Routine adsBreak(std::size_t index);
    void showBreak(bool shown);
    void holdTime();
    void releaseTime();
    void timeScaleChanged(float scale);
    void adOpened(const void* ad);
    void adEnded(const void* ad);

    bool duplicate_ = false;
    bool firstSession_ = false;
    bool levelWon_ = false;
    std::optional<double> lastFullScreen_; // real time
    int timeHolds_ = 0;
    bool silenced_ = false;
    float heldScale_ = 1.0f;
    std::vector<Slot> slots_;
    std::vector<const void*> adsUp_;
};

} // namespace game
