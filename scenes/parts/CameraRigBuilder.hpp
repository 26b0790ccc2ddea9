#pragma once

namespace engine {
class World;
}

namespace game {
class CameraManager;
class SwitchCamera;
} // namespace game

namespace scenes {

struct CameraParts {
    game::CameraManager* rig;
    game::SwitchCamera* views;
};

// The main view (behind the ball, turning toward it) and the back view (behind the goal), with the
// rig that places them and the switch that picks one.
CameraParts buildCameraRig(engine::World& world);

} // namespace scenes
