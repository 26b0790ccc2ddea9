#pragma once

#include "scenes/parts/BallBuilder.hpp"
#include "scenes/parts/CameraRigBuilder.hpp"
#include "scenes/parts/GoalBuilder.hpp"
#include "scenes/parts/KeeperPanelBuilder.hpp"
#include "scenes/parts/KeeperRigBuilder.hpp"

#include <string_view>

namespace engine {
class World;
}

namespace game {
class AimGuide;
class DemoShoot;
class SlowMotion;
class Wall;
} // namespace game

namespace scenes {

// Who stands where when a play scene opens; the scene's controllers make it so at the end of the
// first frame, and the panels start out showing it.
struct PlaySceneSetting {
    std::string_view name;      // the scene's own, left out of its scene bar
    bool playerKeeps = false;   // the be-goalkeeper toggle starts on
    bool computerKicks = false; // the striker panel's kicked-by-user toggle starts off
    bool turnCycle = true;      // a new turn after each verdict, and the new-turn panel
    bool replay = true;         // the kick's recorders and the replay panel; a match that counts
                                // its own turns leaves them out, as a replay starts a turn of its own
    bool aimGuide = false;      // the aim guide starts on until the player's switch says otherwise
};

struct PlayScene {
    GoalParts goal;
    BallParts ball;
    CameraParts cameras;
    KeeperParts keeper;
    KeeperPanels keeperPanels;
    game::SlowMotion* slowMotion;
    game::Wall* wall;
    game::DemoShoot* turn;
    game::AimGuide* aimGuide; // only where the player kicks
};

// What every play scene holds, in the order its components rely on: pitch, goal, the kick's
// panel, ball, cameras, keeper and its panels, slow motion, sound with the crowd's theme and the
// settings panel, the striker's panel, the wall, the turn flow with its panel, the kick's
// recorders with the replay panel, the scene bar, the swipe hint and the aim guide where the player kicks and the
// "Tune" button that folds the tuning panels, the scene bar's shortcuts and the keeper's "Shoot"
// away; and the turn reset, in its order: the ball,
// slow motion, the keeper's slide, the keeper, goal judging, the wall (as the free-kick switch
// says) and the camera. The scene's own controllers come after it. Without the turn cycle only
// the turn controller stands, for a scene's own controller to run the turns.
PlayScene buildPlayScene(engine::World& world, const PlaySceneSetting& setting);

} // namespace scenes
