#pragma once

namespace engine {
class ConsentSimulator;
}

namespace game {
class SoccerLoading;
class SoccerMainMenu;
} // namespace game

namespace scenes {

class Descriptions;

// The screens' operations as scenarios call them ("SoccerMainMenu.playbtn_Click",
// "SoccerModeSelection.mode_btn_click" with a mode, "SoccerLevelSelection.Level_btn_click" with a
// level from 0), next to their builders.
// The consent simulator as "Consent": its fields (latency, formAvailable, failUpdate, failLoad,
// failShow) and "Consent.status" with a status name.
void describeConsent(Descriptions& descriptions, engine::ConsentSimulator& simulator);
void describeLoadingScreen(Descriptions& descriptions, game::SoccerLoading& loading);
void describeMainMenu(Descriptions& descriptions, game::SoccerMainMenu& menu);

} // namespace scenes
