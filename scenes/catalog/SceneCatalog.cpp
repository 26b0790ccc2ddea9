#include "scenes/catalog/SceneCatalog.hpp"

#include "engine/core/SceneManager.hpp"
#include "scenes/campaign/CampaignScene.hpp"
#include "scenes/catalog/ScenePreparation.hpp"
#include "scenes/computer_kicks/ComputerKicksScene.hpp"
#include "scenes/duel/DuelScene.hpp"
#include "scenes/duel_2p/TwoPlayerDuelScene.hpp"
#include "scenes/menus/MenuScenes.hpp"
#include "scenes/player_keeps/PlayerKeepsScene.hpp"
#include "scenes/swipe/SwipeScene.hpp"

#include <string>

namespace scenes {

void SceneCatalog::registerAll(engine::SceneManager& scenes) {
    scenes.registerScene(kConsent, std::string(kConsentName), buildConsentScene);
    scenes.registerScene(kLoading, std::string(kLoadingName), buildLoadingScene);
    scenes.registerScene(kMainMenu, std::string(kMainMenuName), buildMainMenuScene, ScenePreparation::mainMenu());
    scenes.registerScene(kSwipe, std::string(kSwipeName), buildSwipeScene, ScenePreparation::playScene());
    scenes.registerScene(kComputerKicks, std::string(kComputerKicksName), buildComputerKicksScene,
                         ScenePreparation::playScene());
    scenes.registerScene(kPlayerKeeps, std::string(kPlayerKeepsName), buildPlayerKeepsScene,
                         ScenePreparation::playScene());
    scenes.registerScene(kDuel, std::string(kDuelName), buildDuelScene, ScenePreparation::playScene());
    scenes.registerScene(kDuelTwoPlayers, std::string(kDuelTwoPlayersName), buildTwoPlayerDuelScene,
                         ScenePreparation::playScene());
    scenes.registerScene(kCampaign, std::string(kCampaignName), buildCampaignScene, ScenePreparation::playScene());
}

} // namespace scenes
