#include "game/screens/SoccerLevelSelection.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/screens/ScreenKeys.hpp"

namespace game {

// The app-open ad that follows comes with the ad orchestrator; until it exists there is none
// to ask.
void SoccerLevelSelection::Level_btn_click(int no) {
    world().service<engine::StoreService>().store().setInt(ScreenKeys::kLevel, no);
    if (engine::SceneObject* loading = loadingpanel.get()) loading->setActive(true);
}

} // namespace game
