#include "scenes/swipe/SwipeScene.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/render/Camera.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "game/shared/TurnReset.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/wall/Wall.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/Tunables.hpp"
#include "scenes/parts/BallBuilder.hpp"
#include "scenes/parts/CameraRigBuilder.hpp"
#include "scenes/parts/GoalBuilder.hpp"
#include "scenes/parts/KeeperPanelBuilder.hpp"
#include "scenes/parts/KeeperRigBuilder.hpp"
#include "scenes/parts/PitchBuilder.hpp"
#include "scenes/parts/SoundBuilder.hpp"
#include "scenes/parts/StrikerPanelBuilder.hpp"
#include "scenes/parts/WallBuilder.hpp"

namespace scenes {

namespace {

// A ball spot farther out than this (m) is no pitch; it keeps the ball's maths finite.
constexpr double kFarthestSpot = 1e4;

void describe(Descriptions& d, game::Shoot& shoot, game::GoalDetermine& judge, const CameraParts& cameras) {
    using game::Shoot;
    using Fields = ClassDescription::TraceFields;
    const ValueSpec spot = ValueSpec::decimal(kFarthestSpot);
    d.add(Describe<Shoot>(shoot, "Shoot")
              .field("_ballControlLimit", &Shoot::_ballControlLimit)
              .field("factorLeftRightMultiply", &Shoot::factorLeftRightMultiply)
              .field("_speedMin", &Shoot::_speedMin)
              .field("_speedMax", &Shoot::_speedMax)
              .field("_distanceMinZ", &Shoot::_distanceMinZ)
              .field("_enableTouch", &Shoot::_enableTouch)
              .field("_isInTutorial", &Shoot::_isInTutorial)
              .event("EventShoot", Shoot::EventShoot)
              .event("EventDidPrepareNewTurn", Shoot::EventDidPrepareNewTurn)
              .event("EventOnCollisionEnter", Shoot::EventOnCollisionEnter,
                     [](const engine::Collision& c) {
                         const engine::SceneObject* other = c.object.get();
                         return Fields{{"tag", other ? other->tag() : ""}, {"other", other ? other->name() : ""}};
                     })
              .event("EventChangeSpeedZ", Shoot::EventChangeSpeedZ)
              .event("EventChangeBallZ", Shoot::EventChangeBallZ)
              .event("EventChangeBallX", Shoot::EventChangeBallX)
              .event("EventChangeBallLimit", Shoot::EventChangeBallLimit)
              .operation("reset", {{}, {spot, spot}}, [](Shoot& s, const OperationArguments& a) {
                  a.size() == 0 ? s.reset() : s.reset(a.decimal(0), a.decimal(1));
              }));
    d.add(Describe<game::GoalDetermine>(judge, "GoalDetermine")
              .event("EventFinishShoot", game::GoalDetermine::EventFinishShoot,
                     [](bool isGoal, game::Area area) {
                         return Fields{{"isGoal", isGoal}, {"area", game::areaName(area)}};
                     })
              .operation("reset", [](game::GoalDetermine& g) { g.reset(); }));
    using game::CameraManager;
    d.add(Describe<CameraManager>(*cameras.rig, "CameraManager")
              .field("_FOVportrait", &CameraManager::_FOVportrait)
              .field("_FOVlandscape", &CameraManager::_FOVlandscape)
              .field("cameraMainDistanceToBall", &CameraManager::cameraMainDistanceToBall)
              .field("cameraMainY", &CameraManager::cameraMainY)
              .field("yBackCamera", &CameraManager::yBackCamera)
              .field("testXZ", &CameraManager::testXZ)
              .field("testY", &CameraManager::testY)
              .event("EventReset", CameraManager::EventReset)
              .event("EventBeginIntroMovement", CameraManager::EventBeginIntroMovement)
              .event("EventEndIntroMovement", CameraManager::EventEndIntroMovement)
              .operation("reset", [](CameraManager& c) { c.reset(); }));
    d.add(Describe<game::SwitchCamera>(*cameras.views, "SwitchCamera")
              .operation("IsFront", {{ValueSpec::flag()}},
                         [](game::SwitchCamera& v, const OperationArguments& a) { v.IsFront(a.flag(0)); }));
    d.add(Describe<game::TurnReset>("TurnReset")
              .operation("newTurn", {{}, {spot, spot}}, [](game::TurnReset& turn, const OperationArguments& a) {
                  turn.run(a.size() == 0 ? std::nullopt : std::optional(glm::vec2(a.decimal(0), a.decimal(1))));
              }));
}

void describe(Descriptions& d, game::SlowMotion& slowMotion) {
    using game::SlowMotion;
    d.add(Describe<SlowMotion>(slowMotion, "SlowMotion")
              .field("_slowMotionRange", &SlowMotion::_slowMotionRange)
              // At 0 no physics step would run to raise the clock again.
              .field("_slowMotionTimeScale", &SlowMotion::_slowMotionTimeScale, ValueSpec::between(0.001, 100.0))
              .field("_slowMotionTime", &SlowMotion::_slowMotionTime)
              .field("_slowMotionAfterCount", &SlowMotion::_slowMotionAfterCount)
              .operation("pause", [](SlowMotion& s) { s.pause(); })
              .operation("unPause", [](SlowMotion& s) { s.unPause(); })
              .operation("reset", [](SlowMotion& s) { s.reset(); }));
}

// Sound names as scenarios write them: the identifiers' member names.
ValueSpec soundNames() {
    std::vector<std::string> names;
    for (int i = 0; i < game::kSoundNameCount; ++i)
        names.emplace_back(game::soundName(static_cast<game::SOUND_NAME>(i)));
    return ValueSpec::oneOf(std::move(names), "a SOUND_NAME member name");
}

void describe(Descriptions& d, game::SoundManager& sound) {
    using game::SoundManager;
    d.add(Describe<SoundManager>(sound, "SoundManager")
              .event("EventRecheckAllSound", SoundManager::EventRecheckAllSound,
                     [](bool music, bool effects) {
                         return ClassDescription::TraceFields{{"music", music}, {"sfx", effects}};
                     })
              .operation("IsSFXOn", {{ValueSpec::flag()}},
                         [](SoundManager& s, const OperationArguments& a) { s.IsSFXOn(a.flag(0)); })
              .operation("IsBGMusicOn", {{ValueSpec::flag()}},
                         [](SoundManager& s, const OperationArguments& a) { s.IsBGMusicOn(a.flag(0)); })
              .operation("playSoundBackGround", {{soundNames()}}, [](SoundManager& s, const OperationArguments& a) {
                  s.playSoundBackGround(*game::soundFromName(a.name(0)));
              }));
}

} // namespace

void buildSwipeScene(engine::World& world) {
    world.service<Descriptions>().clear();
    world.service<Tunables>().configError.reset();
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
    auto& slowMotion = world.createObject("SlowMotion").addComponent<game::SlowMotion>();
    const SoundParts sound = buildSound(world, game::SOUND_NAME::BG_Crowd);
    buildStrikerPanel(world, *ball.striker);
    game::Wall& wall = buildWall(world, goal);

    auto& turn = world.service<game::TurnReset>();
    turn.clear();
    turn.setBall(*ball.shoot, [&shoot = *ball.shoot](std::optional<glm::vec2> spot) {
        spot ? shoot.reset(spot->x, spot->y) : shoot.reset();
    });
    turn.add<&game::SlowMotion::reset>(slowMotion);
    turn.add<&game::GoalKeeperHorizontalFly::reset>(*keeper.fly);
    turn.add<&game::GoalKeeper::reset>(*keeper.keeper);
    turn.add<&game::GoalDetermine::reset>(*goal.judge);
    // Off until a free kick switches it on; then it stands anew in front of every ball.
    turn.add(wall, [&wall, &shoot = *ball.shoot] { wall.setWall(shoot.ballObject()->position()); });
    turn.add<&game::CameraManager::reset>(*cameras.rig);
    describe(world.service<Descriptions>(), *ball.shoot, *goal.judge, cameras);
    describe(world.service<Descriptions>(), slowMotion);
    describe(world.service<Descriptions>(), *sound.manager);
    applySceneConfig(world, "config/swipe");
}

} // namespace scenes
