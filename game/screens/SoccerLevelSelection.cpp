/*
 * Handles a level button. The level is written before the panel is activated, so a load started by
 * the panel can already read it; the ad request comes last.
 */
#include "game/screens/SoccerLevelSelection.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/ads/ADManager.hpp"
#include "game/screens/ScreenKeys.hpp"

namespace game {

void SoccerLevelSelection::Level_btn_click(int no) {
    world().service<engine::StoreService>().store().setInt(ScreenKeys::kLevel, no);
    if (engine::SceneObject* loading = loadingpanel.get()) loading->setActive(true);
    if (ADManager* ads = ADManager::instance.get()) ads->Show_AppOpen_Ad(AdMoment::LevelChosen);
}

} // namespace game
