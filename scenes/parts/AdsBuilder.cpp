/*
 * Builds the advertising side of a scene: the orchestrator with its break overlay, the simulated
 * networks' screen, the second network's managers, the big banner and the reward offer. Settings
 * flow from an AdsConfig into the networks and the components, and the finished objects are then
 * described for scenarios. The simulated screen is made once and kept across loads, and the
 * networks take their settings at that moment, while each orchestrator that is added gets its own.
 * Widgets that must cover a scene are wrapped in OnTop, and buttons reach AdNetworks through the
 * world's services.
 */
#include "scenes/parts/AdsBuilder.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/ads/OnTop.hpp"
#include "engine/ads/SimulatedAdScreen.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/ads/ADManager.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/IdStarter.hpp"
#include "game/ads/OrrinADsManager.hpp"
#include "game/ads/OrrinRewarded.hpp"
#include "game/ads/RewardManager.hpp"
#include "game/ads/RewardedAdsEvent.hpp"
#include "game/flow/DemoShoot.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/AdsConfig.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <limits>
#include <string>

namespace scenes {

namespace {

using engine::Handle;
using engine::OnTop;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kBreakShade{0.0f, 0.0f, 0.0f, 0.85f};
constexpr glm::vec4 kAdBackdrop{0.1f, 0.1f, 0.16f, 1.0f};
constexpr glm::vec4 kBannerColour{0.93f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kAdText{0.1f, 0.1f, 0.1f, 1.0f};

// Anchors at the two opposite corners with a zero size make the widget as large as its parent, so
// no pixel size is needed here. Extra arguments go to the widget's constructor.
template <class Widget, class... A>
Widget& addFullScreen(engine::World& world, engine::SceneObject& parent, const char* name, A&&... args) {
    auto& widget = world.createObject(name, &parent).addComponent<Widget>(std::forward<A>(args)...);
    widget.layout.anchorMin = {0.0f, 0.0f};
    widget.layout.anchorMax = {1.0f, 1.0f};
    widget.layout.size = {0.0f, 0.0f};
    return widget;
}

// A plain rectangle over the full screen; round ends are switched off so that the corners are
// covered too.
OnTop<engine::FillImage>& addShade(engine::World& world, engine::SceneObject& parent, const char* name,
                                   glm::vec4 colour) {
    auto& shade = addFullScreen<OnTop<engine::FillImage>>(world, parent, name);
    shade.color = colour;
    shade.roundEnds = false;
    return shade;
}

// A 600 by 60 line of white text placed relative to the centre, in the OnTop layer so that the
// shades of this file do not hide it.
OnTop<engine::TextLabel>& addAdLabel(engine::World& world, engine::SceneObject& parent, const char* name, glm::vec2 at,
                                     std::string text, int fontSize) {
    auto& label = addWidget<OnTop<engine::TextLabel>>(world, parent, name, kCentre, at, {600, 60}, std::move(text));
    label.fontSize = fontSize;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

// Full screen under the orchestrator, so that it survives the loads with it.
void addAdsBreak(engine::World& world, game::ADManager& ads) {
    auto& overlay = world.createObject("AdsBreak", &ads.sceneObject());
    overlay.setTag("Panel"); // so that the trace sees it come and go
    addShade(world, overlay, "AdsBreakShade", kBreakShade);
    addAdLabel(world, overlay, "AdsBreakTitle", {0, 40}, "Ad break", 48);
    addAdLabel(world, overlay, "AdsBreakCaption", {0, -30}, "The game goes on after the ad.", 22);
    // Switched off once its children are in place; the orchestrator gets the pointer and so has
    // the overlay at hand when a break comes.
    overlay.setActive(false);
    ads.Ads_Break = &overlay;
}

// Takes a plain function pointer, so the action can't capture anything: it gets the networks as
// its argument. The service is looked up at each press, and the world is held by reference, so it
// must outlive the button.
engine::Button& addAdButton(engine::World& world, engine::SceneObject& parent, const char* name, glm::vec2 at,
                            std::string label, void (*act)(engine::AdNetworks&)) {
    auto& button = addWidget<OnTop<engine::Button>>(world, parent, name, kCentre, at, {280, 64}, std::move(label));
    button.onClick.subscribe([&world, act] { act(world.service<engine::AdNetworks>()); });
    return button;
}

// What the simulated networks show, drawn above every scene, once for the whole run.
void addSimulatedAdScreen(engine::World& world) {
    auto& root = world.createObject("SimulatedAdScreen");
    // Set on the root alone: the strips and the full-screen panel are its descendants and stay
    // with it over a load.
    root.setKeepAcrossLoads(true);
    auto& screen = root.addComponent<engine::SimulatedAdScreen>();
    for (std::size_t i = 0; i < screen.strips.size(); ++i) {
        // Names count from 1 while the array counts from 0: strips[0] is "AdBanner1" with its
        // label "AdBanner1Text".
        const std::string name = "AdBanner" + std::to_string(i + 1);
        auto& strip = world.createObject(name, &root).addComponent<OnTop<engine::FillImage>>();
        strip.color = kBannerColour;
        strip.roundEnds = false;
        // The tag goes on the strip's own object, the one that is switched on and off, as with the
        // other panels here.
        strip.sceneObject().setTag("Panel");
        // The label is a child of the strip, so switching the strip off hides its text as well.
        auto& label = world.createObject(name + "Text", &strip.sceneObject()).addComponent<OnTop<engine::TextLabel>>();
        label.fontSize = 18;
        label.color = kAdText;
        strip.sceneObject().setActive(false);
        screen.strips[i] = {&strip, &label};
    }
    auto& full = world.createObject("AdFullScreen", &root);
    full.setTag("Panel");
    screen.fullScreen = &full;
    addShade(world, full, "AdFullScreenBackdrop", kAdBackdrop);
    // The title starts empty; the screen component keeps a pointer to the label so that it can be
    // filled in for the ad on show.
    screen.title = &addAdLabel(world, full, "AdFullScreenTitle", {0, 120}, "", 26);
    addAdLabel(world, full, "AdFullScreenCaption", {0, 60}, "A simulated ad: nothing is sent anywhere.", 20);
    // The screen stores the button's object rather than the button, so that a whole button can be
    // switched on or off. Close is not meant to be seen with the other two: buttons are 64 high,
    // and its place at -120 lies only 40 from Watch at -80 and 50 from Skip at -170, so they would
    // overlap.
    screen.closeButton = &addAdButton(world, full, "AdCloseButton", {0, -120}, "Close", [](engine::AdNetworks& n) {
                              n.closeAd();
                          }).sceneObject();
    // Watch and Skip can stand together: their centres are 90 apart, which leaves a gap of 26
    // between buttons 64 high. They make the same call and differ only in the flag, true for a
    // finished ad and false for a skipped one.
    screen.watchButton =
        &addAdButton(world, full, "AdWatchButton", {0, -80}, "Watch to the end", [](engine::AdNetworks& n) {
             n.watchRewarded(true);
         }).sceneObject();
    screen.skipButton = &addAdButton(world, full, "AdSkipButton", {0, -170}, "Skip", [](engine::AdNetworks& n) {
                             n.watchRewarded(false);
                         }).sceneObject();
    // Hidden from the start, after all its children exist and the screen holds its pointers to
    // them.
    full.setActive(false);
}

// The two branches mirror each other: the world resumes before the networks hear of the
// foreground, and it pauses only after they have heard of the background. Both notices therefore
// reach the networks while this function has the world unpaused, so keep the order when adding a
// step.
void setApplicationFocus(engine::World& world, bool foreground) {
    auto& networks = world.service<engine::AdNetworks>();
    if (foreground) {
        world.setPaused(false);
        networks.foreground();
    } else {
        networks.background();
        world.setPaused(true);
    }
}

// Looks up the surviving orchestrator at the time of the call. A later scene's copy removes
// itself, so a description bound only to that copy would lose its target.
game::ADManager* orchestrator() {
    return game::ADManager::instance.get();
}

void describeAds(Descriptions& descriptions, game::ADManager& ads) {
    using Ads = game::ADManager;
    // The names are copied from the table as it is now. The config must therefore be applied to
    // the orchestrator first; a placement added afterwards would not be among the accepted names.
    std::vector<std::string> names;
    std::string what = "a placement of the ads' table";
    for (const game::AdPlacement& p : ads.placements)
        names.push_back(p.name);
    const std::vector<ValueSpec> placement{ValueSpec::oneOf(names, what)};
    descriptions.add(Describe<Ads>(ads, "ADManager", orchestrator)
                         .operation("showPlacement", {placement},
                                    [](Ads& a, const OperationArguments& o) { a.showPlacement(o.name(0)); })
                         .operation("loadPlacement", {placement},
                                    [](Ads& a, const OperationArguments& o) { a.loadPlacement(o.name(0)); })
                         .operation("hidePlacement", {placement},
                                    [](Ads& a, const OperationArguments& o) { a.hidePlacement(o.name(0)); })
                         .operation("Show_Interstitial_Ads", [](Ads& a) { a.Show_Interstitial_Ads(); })
                         .operation("Show_Orrin_Kestro_Reward_Ads", [](Ads& a) { a.Show_Orrin_Kestro_Reward_Ads(); })
                         .operation("Show_AppOpen_Ad", [](Ads& a) { a.Show_AppOpen_Ad(); })
                         .operation("ShowAdaptiveBanner", [](Ads& a) { a.ShowAdaptiveBanner(); })
                         .operation("Show_Big_Banner", [](Ads& a) { a.Show_Big_Banner(); })
                         .operation("Destroy_BigSmall_Banner_Ad", [](Ads& a) { a.Destroy_BigSmall_Banner_Ad(); })
                         .operation("Show_Top_Small_Banner", [](Ads& a) { a.Show_Top_Small_Banner(); })
                         .operation("LoadOrrinAd", [](Ads& a) { a.LoadOrrinAd(); })
                         .operation("Show_orrin_intersitailAd", [](Ads& a) { a.Show_orrin_intersitailAd(); }));
    using Networks = engine::AdNetworks;
    // "Ads" and "App" are both described on the networks type without an object being passed. The
    // fill and latency operations write straight into the simulation settings that AdsConfig
    // filled earlier.
    descriptions.add(
        Describe<Networks>("Ads")
            .operation("fill", {{ValueSpec::flag()}},
                       [](Networks& n, const OperationArguments& a) { n.simulation().fill = a.flag(0); })
            .operation("latency", {{ValueSpec::between(0.0, engine::AdSimulation::kLongestLatency)}},
                       [](Networks& n, const OperationArguments& a) { n.simulation().latency = a.decimal(0); })
            .operation("closeAd", [](Networks& n) { n.closeAd(); })
            .operation("watchRewarded", {{ValueSpec::flag()}},
                       [](Networks& n, const OperationArguments& a) { n.watchRewarded(a.flag(0)); }));
    // The "App" operations ignore the networks they are handed, since they must pause the world as
    // well. They hold the world by reference instead.
    engine::World& world = ads.world();
    descriptions.add(Describe<Networks>("App")
                         .operation("foreground", [&world](Networks&) { setApplicationFocus(world, true); })
                         .operation("background", [&world](Networks&) { setApplicationFocus(world, false); }));
}

} // namespace

game::ADManager& addAdOrchestrator(engine::World& world, const AdsConfig& config) {
    // The kept screen doubles as the sign that an earlier scene has done this work. Later scenes
    // skip both steps, so settings changed by a scenario, such as the latency, are not reset by a
    // load.
    if (!world.findComponent<engine::SimulatedAdScreen>()) {
        config.applyTo(world.service<engine::AdNetworks>());
        addSimulatedAdScreen(world);
    }
    auto& ads = world.createObject("ADManager").addComponent<game::ADManager>();
    // Has to come before describeAds below, which reads the placement names from the orchestrator.
    config.applyTo(ads);
    // The turn cycle knows; a screen without one has no kick to wait for.
    ads.kickInFlight = [] {
        // Read at each call, because the turn cycle belongs to a scene and may come or go. With no
        // turn the result is false, meaning that no kick is in flight.
        const game::DemoShoot* turn = game::DemoShoot::share.get();
        return turn && turn->kickInPlay();
    };
    addAdsBreak(world, ads);
    describeAds(world.service<Descriptions>(), ads);
    return ads;
}

// Puts both managers on one object. The game id is copied as it is, whereas an ad unit replaces
// the manager's own value only if the config gives one.
void addSecondNetworkManagers(engine::World& world, const AdsConfig& config) {
    auto& object = world.createObject("OrrinAds");
    auto& manager = object.addComponent<game::OrrinADsManager>();
    manager._androidGameId = config.gameId;
    if (!config.androidInterstitial.empty()) manager._androidAdUnitId = config.androidInterstitial;
    if (!config.iosInterstitial.empty()) manager._iOsAdUnitId = config.iosInterstitial;
    auto& rewarded = object.addComponent<game::OrrinRewarded>();
    if (!config.androidRewarded.empty()) rewarded._androidAdUnitId = config.androidRewarded;
    auto& descriptions = world.service<Descriptions>();
    // The lookup goes through the static handle, so the operation can reach the registered manager
    // even if that is not the one built here. The rewarded manager below is described in the same
    // way.
    descriptions.add(Describe<game::OrrinADsManager>(manager, "OrrinADsManager", [] {
                         return game::OrrinADsManager::Instace.get();
                     }).operation("ShowOrrinInterAd", [](auto& m) { m.ShowOrrinInterAd(); }));
    descriptions.add(Describe<game::OrrinRewarded>(rewarded, "OrrinRewarded", [] {
                         return game::OrrinRewarded::Instace.get();
                     }).operation("ShowAd", [](auto& r) { r.ShowAd(); }));
}

void addBigBanner(engine::World& world, engine::SceneObject& panel) {
    // A child of the panel, so it is active only while the panel is; the style picks the big size
    // for the banner.
    world.createObject("BigBannerAd", &panel).addComponent<game::BigBannerAd>().bannerstyle = game::adsize::bigbanner;
}

engine::SceneObject& addRewardOffer(engine::World& world, engine::SceneObject& parent, glm::vec2 at) {
    auto& panel = world.createObject("RewardPanel", &parent);
    auto& rewards = panel.addComponent<game::RewardManager>();
    // The manager sits on the very panel it is given to hide, so hiding the offer also makes the
    // manager's own object inactive.
    rewards.rewardpanel = &panel;
    auto& id = panel.addComponent<game::IdStarter>();
    auto& event = panel.addComponent<game::RewardedAdsEvent>();
    auto& button = addWidget<engine::Button>(world, panel, "RewardButton", kCentre, at, {300, 56}, "Watch an ad: +500");
    // Handles rather than references, so a press after either component is gone skips that step.
    // The reward is chosen before the ad is asked for, so that the choice already stands when the
    // ad pays out.
    button.onClick.subscribe([i = Handle<game::IdStarter>(id), e = Handle<game::RewardedAdsEvent>(event)] {
        if (i) i->GetID(0);
        if (e) e->ShowWarded();
    });
    constexpr auto kMostInt = std::numeric_limits<int>::max();
    auto& descriptions = world.service<Descriptions>();
    // Exposes _ID as a field, so that a scenario can see which reward was chosen. IdStarter and
    // RewardedAdsEvent are described separately below, which lets a scenario take the button's two
    // steps one at a time.
    descriptions.add(Describe<game::RewardManager>(rewards, "RewardManager", [] {
                         return game::RewardManager::instance.get();
                     }).field("_ID", &game::RewardManager::_ID));
    descriptions.add(Describe<game::IdStarter>(id, "IdStarter")
                         .operation("GetID", {{ValueSpec::whole(-kMostInt, kMostInt)}},
                                    [](game::IdStarter& s, const OperationArguments& a) { s.GetID(a.whole(0)); }));
    descriptions.add(Describe<game::RewardedAdsEvent>(event, "RewardedAdsEvent").operation("ShowWarded", [](auto& e) {
        e.ShowWarded();
    }));
    return panel;
}

} // namespace scenes
