#pragma once

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {
class ADManager;
}

namespace scenes {

struct AdsConfig;
class Descriptions;

// The ad orchestrator of a scene, with its ads break overlay. The first scene's survives every
// load and later scenes' copies remove themselves, so every scene that offers ads adds one. The
// first also brings the simulated networks' screen (banners, full-screen ads and their buttons)
// and configures the networks from `config` (assets/config/ads.json, which the scene reads once
// for everything it builds); the scene's descriptions get the
// orchestrator's operations and the controls "Ads.fill", "Ads.latency", "Ads.closeAd",
// "Ads.watchRewarded", "App.foreground" and "App.background".
game::ADManager& addAdOrchestrator(engine::World& world, const AdsConfig& config);

// The second network's own interstitial and rewarded managers, for the scene's controls
// ("OrrinADsManager.ShowOrrinInterAd", "OrrinRewarded.ShowAd").
void addSecondNetworkManagers(engine::World& world, const AdsConfig& config);

// The big banner, shown while `panel` is.
void addBigBanner(engine::World& world, engine::SceneObject& panel);

// A reward offer on `parent`: a panel with a button that chooses reward 0 and asks for a rewarded
// ad, and the scene's reward manager, which hides the panel when the reward is granted.
engine::SceneObject& addRewardOffer(engine::World& world, engine::SceneObject& parent, glm::vec2 at);

} // namespace scenes
