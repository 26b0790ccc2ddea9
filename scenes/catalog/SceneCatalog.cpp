#include "scenes/catalog/SceneCatalog.hpp"

#include "engine/core/SceneManager.hpp"
#include "scenes/campaign/CampaignScene.hpp"
#include "scenes/computer_kicks/ComputerKicksScene.hpp"
#include "scenes/player_keeps/PlayerKeepsScene.hpp"
#include "scenes/swipe/SwipeScene.hpp"

#include <string>

namespace scenes {

void SceneCatalog::registerAll(engine::SceneManager& scenes) {
    scenes.registerScene(kSwipe, std::string(kSwipeName), buildSwipeScene);
    scenes.registerScene(kComputerKicks, std::string(kComputerKicksName), buildComputerKicksScene);
    scenes.registerScene(kPlayerKeeps, std::string(kPlayerKeepsName), buildPlayerKeepsScene);
    scenes.registerScene(kCampaign, std::string(kCampaignName), buildCampaignScene);
}

} // namespace scenes
