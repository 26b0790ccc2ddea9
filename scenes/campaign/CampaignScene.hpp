#pragma once

namespace engine {
class World;
}

namespace scenes {

// The level campaign: the player kicks against the AI keeper to score the level's goals within
// its kicks. The level ("level" in the store) picks an entry of "config/levels": its ball spots,
// wall and keeper level; the goal and kick trigger volumes count, the labels show the counts and
// the coins, and the pause, win, fail and loading panels carry the buttons. The shared play-scene
// data "config/swipe" applies first.
void buildCampaignScene(engine::World& world);

} // namespace scenes
