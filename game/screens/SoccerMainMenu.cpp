/*
 * Turns menu button presses into panel switches, with quitting and links passed to the world.
 * Panels go through one helper that skips an empty handle, so a menu lacking some panel still
 * works.
 */
#include "game/screens/SoccerMainMenu.hpp"

#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"

namespace game {

namespace {

void show(const engine::Handle<engine::SceneObject>& panel, bool shown) {
    if (engine::SceneObject* object = panel.get()) object->setActive(shown);
}

} // namespace

void SoccerMainMenu::onStart() {
    // Published so that mode selection can reach this menu's panels; a menu started later takes
    // the slot over.
    instance = this;
}

void SoccerMainMenu::playbtn_Click() {
    show(modeselection, true);
    show(mainmenupanel, false);
    if (ADManager* ads = ADManager::instance.get()) ads->Show_Interstitial_Ads(AdMoment::MenuPlay);
}

void SoccerMainMenu::setting_btn_click() {
    show(settingpanel, true);
}

void SoccerMainMenu::save_btn_click() {
    show(settingpanel, false);
    show(mainmenupanel, true);
}

void SoccerMainMenu::exit_btn_click() {
    show(exitpanel, true);
}

void SoccerMainMenu::yes_exit_btn_click() {
    world().quit();
}

void SoccerMainMenu::no_exit_btn_click() {
    show(exitpanel, false);
    show(mainmenupanel, true);
}

void SoccerMainMenu::openurl(const std::string& s) {
    world().application().openUrl(s);
}

} // namespace game
