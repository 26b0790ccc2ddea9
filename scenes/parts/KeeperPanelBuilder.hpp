#pragma once

namespace engine {
class World;
}

namespace game {
class GKDebug;
class GKHorizontalFlyDebug;
} // namespace game

namespace scenes {

struct KeeperPanels {
    game::GKDebug* tuning;
    game::GKHorizontalFlyDebug* control;
};

// The keeper's two panels: top left (under the "Tune" button) the prediction and level sliders
// ("GKPredictFactorSlider", "GKLevelSlider"), top right the be-goalkeeper toggle ("GKBeGoalKeeperToggle") and the
// fly-distance slider ("GKFlyDistanceSlider"); the walking buttons ("GKMoveLeftButton", "GKMoveRightButton") in the
// bottom corners act for as long as they are held (each toward its side of the screen), and the shoot button
// ("GKShootButton", on its own object "GKShootSlot" for the "Tune" fold to hold) takes the bottom right corner
// while they are hidden. The toggle starts on in a scene where the
// player keeps goal (its controller hands the keeper over at the end of the first frame). Build
// after the keeper.
KeeperPanels buildKeeperPanels(engine::World& world, bool playerKeeps = false);

} // namespace scenes
