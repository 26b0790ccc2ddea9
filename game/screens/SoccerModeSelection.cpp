/*
 * Stores the chosen mode, then for the campaign swaps two panels owned by the main menu. Without a
 * started menu the choice is still saved and no panel changes.
 */
#include "game/screens/SoccerModeSelection.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "game/screens/ScreenKeys.hpp"
#include "game/screens/SoccerMainMenu.hpp"

namespace game {

void SoccerModeSelection::mode_btn_click(int m) {
    world().service<engine::StoreService>().store().setInt(ScreenKeys::kMode, m);
    if (m != kCampaign) return;
    SoccerMainMenu* menu = SoccerMainMenu::instance.get();
    if (!menu) return;
    if (engine::SceneObject* modes = menu->modeselection.get()) modes->setActive(false);
    if (engine::SceneObject* levels = menu->levelselection.get()) levels->setActive(true);
}

} // namespace game
