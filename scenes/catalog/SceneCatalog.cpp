#include "scenes/catalog/SceneCatalog.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "scenes/campaign/CampaignScene.hpp"
#include "scenes/catalog/ScenePreparation.hpp"
#include "scenes/computer_kicks/ComputerKicksScene.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/duel/DuelScene.hpp"
#include "scenes/duel_2p/TwoPlayerDuelScene.hpp"
#include "scenes/menus/MenuScenes.hpp"
#include "scenes/player_keeps/PlayerKeepsScene.hpp"
#include "scenes/swipe/SwipeScene.hpp"

#include <string>

namespace scenes {

void SceneCatalog::registerAll(engine::SceneManager& scenes) {
    scenes.registerScene(SceneOrder::kConsent, std::string(SceneOrder::kConsentName), buildConsentScene);
    scenes.registerScene(SceneOrder::kLoading, std::string(SceneOrder::kLoadingName), buildLoadingScene);
    scenes.registerScene(SceneOrder::kMainMenu, std::string(SceneOrder::kMainMenuName), buildMainMenuScene,
                         ScenePreparation::mainMenu());
    scenes.registerScene(SceneOrder::kSwipe, std::string(SceneOrder::kSwipeName), buildSwipeScene,
                         ScenePreparation::playScene());
    scenes.registerScene(SceneOrder::kComputerKicks, std::string(SceneOrder::kComputerKicksName),
                         buildComputerKicksScene, ScenePreparation::playScene());
    scenes.registerScene(SceneOrder::kPlayerKeeps, std::string(SceneOrder::kPlayerKeepsName), buildPlayerKeepsScene,
                         ScenePreparation::playScene());
    scenes.registerScene(SceneOrder::kDuel, std::string(SceneOrder::kDuelName), buildDuelScene,
                         ScenePreparation::playScene());
    scenes.registerScene(SceneOrder::kDuelTwoPlayers, std::string(SceneOrder::kDuelTwoPlayersName),
                         buildTwoPlayerDuelScene, ScenePreparation::playScene());
    scenes.registerScene(SceneOrder::kCampaign, std::string(SceneOrder::kCampaignName), buildCampaignScene,
                         ScenePreparation::playScene());
}

engine::SceneManager& SceneCatalog::openNow(engine::World& world, int index) {
    auto& scenes = world.service<engine::SceneManager>();
    registerAll(scenes);
    scenes.activateNow(index);
    return scenes;
}

} // namespace scenes
