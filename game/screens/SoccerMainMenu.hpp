#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/WorldSlot.hpp"

#include <string>

namespace game {

// The main menu: its settings and exit panels, and the mode and level selection panels that
// those screens switch through `instance`.
class SoccerMainMenu : public engine::Component {
public:
    // The most recently started menu.
    static inline engine::WorldSlot<SoccerMainMenu> instance;

    engine::Handle<engine::SceneObject> mainmenupanel;
    engine::Handle<engine::SceneObject> exitpanel;
    engine::Handle<engine::SceneObject> settingpanel;
    engine::Handle<engine::SceneObject> levelselection;
    engine::Handle<engine::SceneObject> modeselection;

    void onStart() override;

    void playbtn_Click();
    void setting_btn_click();
    void save_btn_click();
    void exit_btn_click();
    void yes_exit_btn_click();
    void no_exit_btn_click();
    // Only http and https addresses are opened; anything else is refused with one log line.
    void openurl(const std::string& s);
};

} // namespace game
