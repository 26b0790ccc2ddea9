/*
 * Builds the swipe play scene from the shared part builders, then registers chosen Shoot and
 * CameraManager fields as tunables and applies the scene's JSON data. The data comes last, once
 * the parts exist and their fields are registered.
 */
#include "scenes/SwipeScene.hpp"

#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "scenes/BallBuilder.hpp"
#include "scenes/CameraRigBuilder.hpp"
#include "scenes/GoalBuilder.hpp"
#include "scenes/KeeperPanelBuilder.hpp"
#include "scenes/KeeperRigBuilder.hpp"
#include "scenes/PitchBuilder.hpp"
#include "scenes/SceneConfig.hpp"
#include "scenes/Tunables.hpp"

namespace scenes {

namespace {

// The names are plain strings, so renaming a field does not change its name here.
void registerTunables(Tunables& t, game::Shoot& s, game::CameraManager& c) {
    t.add(s, "Shoot._ballControlLimit", s._ballControlLimit);
    t.add(s, "Shoot.factorLeftRightMultiply", s.factorLeftRightMultiply);
    t.add(s, "Shoot._speedMin", s._speedMin);
    t.add(s, "Shoot._speedMax", s._speedMax);
    t.add(s, "Shoot._distanceMinZ", s._distanceMinZ);
    t.add(s, "Shoot._enableTouch", s._enableTouch);
    t.add(s, "Shoot._isInTutorial", s._isInTutorial);
    t.add(c, "CameraManager._FOVportrait", c._FOVportrait);
    t.add(c, "CameraManager._FOVlandscape", c._FOVlandscape);
    t.add(c, "CameraManager.cameraMainDistanceToBall", c.cameraMainDistanceToBall);
    t.add(c, "CameraManager.cameraMainY", c.cameraMainY);
    t.add(c, "CameraManager.yBackCamera", c.yBackCamera);
    t.add(c, "CameraManager.testXZ", c.testXZ);
    t.add(c, "CameraManager.testY", c.testY);
}

} // namespace

void buildSwipeScene(engine::World& world) {
    auto& tunables = world.service<Tunables>();
    // Emptied before anything is built, so that entries from an earlier build do not stay beside
    // the new ones.
    tunables.clear();
    buildPitch(world);
    buildGoal(world);
    const BallParts ball = buildBall(world);
    const CameraParts cameras = buildCameraRig(world);
    // The keeper before its panels: both act at the end of the first frame, in this order.
    buildKeeper(world);
    buildKeeperPanels(world);
    registerTunables(tunables, *ball.shoot, *cameras.rig);
    // The returned error is not used: the scene stays built either way, and a failure shows in the
    // log and in configError.
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
