/*
 * Assembles a whole play scene by calling the part builders in a fixed order and wiring their
 * results together through PlayScene. Later steps lean on earlier ones: the keeper and the camera
 * rig receive the goal's posts, the wall is built from the goal, and the turn flow from the
 * keeper's levels. The setting decides which optional parts are built and how some controls start.
 * Once the controllers exist, fillTurnReset registers what a new turn puts back, and the filled
 * PlayScene goes to the caller.
 */
#include "scenes/parts/PlaySceneBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/judging/AimGuide.hpp"
#include "game/judging/BallTarget.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/striker/ShootAI.hpp"
#include "game/tuning/GKDebug.hpp"
#include "game/tuning/GKHorizontalFlyDebug.hpp"
#include "game/tuning/ShootAIDebug.hpp"
#include "game/tuning/ShootDebug.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/Tunables.hpp"
#include "scenes/parts/AimGuideBuilder.hpp"
#include "scenes/parts/KickPanelBuilder.hpp"
#include "scenes/parts/PitchBuilder.hpp"
#include "scenes/parts/ReplayBuilder.hpp"
#include "scenes/parts/SceneBarBuilder.hpp"
#include "scenes/parts/SlowMotionBuilder.hpp"
#include "scenes/parts/SoundBuilder.hpp"
#include "scenes/parts/StrikerPanelBuilder.hpp"
#include "scenes/parts/SwipeHintBuilder.hpp"
#include "scenes/parts/TouchTrackerBuilder.hpp"
#include "scenes/parts/TuneFoldBuilder.hpp"
#include "scenes/parts/TurnFlowBuilder.hpp"
#include "scenes/parts/WallBuilder.hpp"

#include <optional>

namespace scenes {

namespace {

// A ball spot farther out than this (m) is no pitch; it keeps the ball's maths finite.
constexpr double kFarthestSpot = 1e4;

// Refills the world's TurnReset with this scene's parts, clearing it first so that no step
// registered before remains. It dereferences the ball, slow motion, keeper, goal judge, turn
// controller and camera rig, so all of them must be built before the call.
void fillTurnReset(engine::World& world, const PlayScene& scene) {
    auto& turn = world.service<game::TurnReset>();
    turn.clear();
    // The spot is optional: when given, its x and y go to the ball's two-argument reset; otherwise
    // the ball's reset without arguments chooses.
    turn.setBall(*scene.ball.shoot, [&shoot = *scene.ball.shoot](std::optional<glm::vec2> spot) {
        spot ? shoot.reset(spot->x, spot->y) : shoot.reset();
    });
    turn.add<&game::SlowMotion::reset>(*scene.slowMotion);
    turn.add<&game::GoalKeeperHorizontalFly::reset>(*scene.keeper.fly);
    turn.add<&game::GoalKeeper::reset>(*scene.keeper.keeper);
    turn.add<&game::GoalDetermine::reset>(*scene.goal.judge);
    turn.add<&game::DemoShoot::resetWall>(*scene.turn);
    turn.add<&game::CameraManager::reset>(*scene.cameras.rig);

    const ValueSpec spot = ValueSpec::decimal(kFarthestSpot);
    world.service<Descriptions>().add(
        Describe<game::TurnReset>("TurnReset")
            .operation("newTurn", {{}, {spot, spot}}, [](game::TurnReset& t, const OperationArguments& a) {
                // The operation has two forms, without arguments or with two decimals. Arguments 3
                // and -20 become the spot (3, -20), while an empty list becomes nullopt and so the
                // ball's plain reset.
                t.run(a.size() == 0 ? std::nullopt : std::optional(glm::vec2(a.decimal(0), a.decimal(1))));
            }));
}

} // namespace

PlayScene buildPlayScene(engine::World& world, const PlaySceneSetting& setting) {
    // Cleared before any builder runs, because builders such as buildReplay add their own
    // descriptions and a later clear would drop them.
    world.service<Descriptions>().clear();
    world.service<Tunables>().configError.reset();
    // Value-initialised, so aimGuide stays null in scenes where the player's swipe does not kick;
    // check it before use.
    PlayScene scene{};
    buildPitch(world);
    scene.goal = buildGoal(world);
    game::ShootDebug& kickPanel = buildKickPanel(world);
    scene.ball = buildBall(world);
    scene.cameras = buildCameraRig(world);
    // The ball is built before the camera rig, so it gets its camera only here.
    scene.ball.shoot->_mainCam = scene.cameras.rig->_cameraMain->getComponent<engine::Camera>();
    // The keeper before its panels and the controllers: all act at the end of the first frame,
    // in this order.
    scene.keeper = buildKeeper(world);
    scene.keeper.keeper->_poleLeft = scene.goal.poleLeft;
    scene.keeper.keeper->_poleRight = scene.goal.poleRight;
    // The posts span the bar too: their drawn boxes hold the whole frame.
    scene.cameras.rig->_frame = {scene.goal.poleLeft, scene.goal.poleRight};
    scene.cameras.rig->_keeper = &scene.keeper.keeper->sceneObject();
    scene.keeperPanels = buildKeeperPanels(world, setting.playerKeeps);
    scene.slowMotion = &buildSlowMotion(world);
    buildSound(world, game::SOUND_NAME::BG_Crowd);
    // Set before the striker panel is built, since the panel takes this striker and starts out
    // showing its state.
    if (setting.computerKicks) scene.ball.striker->willBeShootByUser = false;
    game::ShootAIDebug& strikerPanel = buildStrikerPanel(world, *scene.ball.striker);
    scene.wall = &buildWall(world, scene.goal);
    // Either builder yields the DemoShoot that fillTurnReset later needs for resetting the wall,
    // so turn is set in both cases.
    scene.turn = setting.turnCycle ? &buildTurnFlow(world, *scene.keeper.levels)
                                   : &buildTurnController(world, *scene.keeper.levels);
    if (setting.replay) {
        buildReplay(world);
    }
    const SceneBar sceneBar = buildSceneBar(world, setting.name);
    // Only where the player's swipe kicks.
    if (!setting.playerKeeps && !setting.computerKicks) {
        buildSwipeHint(world);
        scene.aimGuide = &buildAimGuide(world, *scene.ball.target->_endPoint, setting.aimGuide);
    }
    const game::GKHorizontalFlyDebug& control = *scene.keeperPanels.control;
    // The scene bar's shortcuts and the keeper panel's computer kick are development controls
    // too: a player reaches the modes from the main menu, and "Menu" leads there.
    buildTuneFold(world,
                  {&scene.keeperPanels.tuning->sceneObject(), &scene.keeperPanels.control->sceneObject(),
                   &kickPanel.sceneObject(), &strikerPanel.sceneObject(), sceneBar.bar},
                  {control._buttonGKLeft.get(), control._buttonGKRight.get(), sceneBar.menu});
    fillTurnReset(world, scene);
    describeTouchTracker(world);
    buildOutskirts(world);
    return scene;
}

} // namespace scenes
