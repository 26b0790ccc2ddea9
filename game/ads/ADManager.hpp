#pragma once

#include "engine/ads/BannerView.hpp"
#include "engine/ads/FullScreenAd.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ads/OrrinInterstitialListener.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class KestroSdk;
class OrrinSdk;
} // namespace engine

namespace game {

// The one ad orchestrator: every screen asks it for ads. It drives both networks, keeps an
// interstitial and a rewarded ad loaded, puts the ads break on screen before each full-screen ad
// and holds the game's time still while a full-screen ad is up. The first one set up survives
// every scene load; later copies remove themselves.
class ADManager : public engine::Component, public OrrinInterstitialListener {
public:
    static inline engine::Handle<ADManager> instance;

    // Configuration.
    engine::Handle<engine::SceneObject> Ads_Break;
    bool Enable_Kestro = false;
    bool Enable_Orrin = false;
    bool Run_Ads_In_Test_Mode = true;
    std::string Kestro_Small_Banner_ID;
    std::string Kestro_Adptive_Banner_ID;
    std::string Kestro_Big_Banner_ID;
    std::string Kestro_Interstial_ID;
    std::string Kestro_Rewarded_ID;
    std::string Kestro_App_Open_ID;
    std::string _androidGameId;
    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    // A kick in play, as the scene's turn cycle knows it; no full-screen ad interrupts one.
    std::function<bool()> kickInFlight;

    // Runtime.
    std::string Orrin_AD_ID;
    std::string _gameId;
    std::shared_ptr<engine::BannerView> _bannerView;
    std::shared_ptr<engine::BannerView> _AdpBannerView;
    std::shared_ptr<engine::BannerView> _bigbannerView;
    std::shared_ptr<engine::FullScreenAd> _interstitialAd;
    std::shared_ptr<engine::FullScreenAd> _rewardedAd;
    std::shared_ptr<engine::FullScreenAd> appOpenAd;

    ADManager();

    void onSetUp() override;
    void onEnabled() override;
    void onStart() override;

    void Show_Interstitial_Ads();
    void Show_Orrin_Kestro_Reward_Ads();
    void Show_AppOpen_Ad();
    void ShowAdaptiveBanner();
    void Show_Big_Banner();
    void Destroy_BigSmall_Banner_Ad();
    void Show_Top_Small_Banner();

    void CreateBannerView();
    void CreatebigBannerView();
    void CreateAdaptiveBannerView();
    void Destroy_Small_Banner_Ad();
    void DestroyAdpBannerAd();
    void LoadBannerAd();
    void LoadAdpBannerAd();

    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowAppOpenAd();
    bool IsAdAvailable() const { return appOpenAd != nullptr; }

    void LoadOrrinAd();
    void ShowAd();
    void Show_orrin_intersitailAd();

    // Whether the game's time is being held still for an ads break or a full-screen ad.
    bool holdingTime() const { return timeHolds_ > 0; }

private:
    struct FullScreenKind;
    static const FullScreenKind kInterstitial;
    static const FullScreenKind kRewarded;
    static const FullScreenKind kAppOpen;

    engine::KestroSdk& kestro() const;
    engine::OrrinSdk& orrin() const;
    bool reachable() const;
    bool mayInterrupt() const;
    void OnAppStateChanged(engine::AppState state);
    void attachBannerHandlers(const std::shared_ptr<engine::BannerView>& view);
    void loadFullScreen(const FullScreenKind& kind);
    void attachFullScreenHandlers(const FullScreenKind& kind, const std::shared_ptr<engine::FullScreenAd>& ad);
    void destroyBanner(std::shared_ptr<engine::BannerView>& view);
    void destroyFullScreen(std::shared_ptr<engine::FullScreenAd>& ad);
    engine::Routine adsBreak(double wait, void (ADManager::*show)());
    void showBreak(bool shown);
    void holdTime();
    void releaseTime();
    void timeScaleChanged(float scale);
    void adOpened(const engine::FullScreenAd* ad);
    void adEnded(const engine::FullScreenAd* ad);

    bool duplicate_ = false;
    int timeHolds_ = 0;
    float heldScale_ = 1.0f;
    std::vector<const engine::FullScreenAd*> adsUp_;
};

} // namespace game
