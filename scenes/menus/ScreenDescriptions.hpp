#pragma once

namespace game {
class SoccerLoading;
class SoccerMainMenu;
} // namespace game

namespace scenes {

class Descriptions;

// The screens' operations as scenarios call them ("SoccerMainMenu.playbtn_Click",
// "SoccerModeSelection.mode_btn_click" with a mode, "SoccerLevelSelection.Level_btn_click" with a
// level from 0), next to their builders.
void describeLoadingScreen(Descriptions& descriptions, game::SoccerLoading& loading);
void describeMainMenu(Descriptions& descriptions, game::SoccerMainMenu& menu);

} // namespace scenes
