#include "scenes/swipe/SwipeScene.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/shared/TurnReset.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/Tunables.hpp"
#include "scenes/parts/BallBuilder.hpp"
#include "scenes/parts/CameraRigBuilder.hpp"
#include "scenes/parts/GoalBuilder.hpp"
#include "scenes/parts/KeeperPanelBuilder.hpp"
#include "scenes/parts/KeeperRigBuilder.hpp"
#include "scenes/parts/PitchBuilder.hpp"
#include "scenes/parts/StrikerPanelBuilder.hpp"

namespace scenes {

namespace {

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
    tunables.clear();
    buildPitch(world);
    const GoalParts goal = buildGoal(world);
    const BallParts ball = buildBall(world);
    const CameraParts cameras = buildCameraRig(world);
    ball.shoot->_mainCam = cameras.rig->_cameraMain->getComponent<engine::Camera>();
    // The keeper before its panels: both act at the end of the first frame, in this order.
    const KeeperParts keeper = buildKeeper(world);
    keeper.keeper->_poleLeft = goal.poleLeft;
    keeper.keeper->_poleRight = goal.poleRight;
    buildKeeperPanels(world);
    buildStrikerPanel(world, *ball.striker);

    auto& turn = world.service<game::TurnReset>();
    turn.clear();
    turn.setBall(*ball.shoot, [&shoot = *ball.shoot](std::optional<glm::vec2> spot) {
        spot ? shoot.reset(spot->x, spot->y) : shoot.reset();
    });
    turn.add<&game::GoalKeeperHorizontalFly::reset>(*keeper.fly);
    turn.add<&game::GoalKeeper::reset>(*keeper.keeper);
    turn.add<&game::GoalDetermine::reset>(*goal.judge);
    turn.add<&game::CameraManager::reset>(*cameras.rig);
    registerTunables(tunables, *ball.shoot, *cameras.rig);
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
