/*
 * Builds two cameras and one rig object that carries both the component placing them and the
 * switch between them. The two components receive the same pair of camera objects, so they act on
 * the same views. The cameras are created first because the rig and the switch keep their
 * addresses. When the wiring is done, both components are entered in the world's descriptions,
 * which exposes the framing settings, the intro events and the view switch by name.
 */
#include "scenes/parts/CameraRigBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SmoothLookAt.hpp"
#include "game/presentation/SwitchCamera.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"

namespace scenes {

namespace {

void describe(Descriptions& d, game::CameraManager& rig, game::SwitchCamera& views) {
    using game::CameraManager;
    // The fields of view end at 170 degrees because a perspective projection breaks down at 180:
    // it uses the tangent of half the angle, which is about 11.4 at 170 and grows without bound
    // toward 180. A zero angle would collapse the view, hence the lower limit of 1.
    d.add(Describe<CameraManager>(rig, "CameraManager")
              .field("_FOVportrait", &CameraManager::_FOVportrait)
              .field("_FOVlandscape", &CameraManager::_FOVlandscape)
              .field("cameraMainDistanceToBall", &CameraManager::cameraMainDistanceToBall)
              .field("cameraMainY", &CameraManager::cameraMainY)
              .field("yBackCamera", &CameraManager::yBackCamera)
              .field("testXZ", &CameraManager::testXZ)
              .field("testY", &CameraManager::testY)
              .field("framingMargin", &CameraManager::framingMargin, ValueSpec::between(0.0, 0.4))
              .field("_FOVwidest", &CameraManager::_FOVwidest, ValueSpec::whole(1, 170))
              .field("backDistance", &CameraManager::backDistance, ValueSpec::between(0.5, 30.0))
              .field("backHeight", &CameraManager::backHeight, ValueSpec::between(0.2, 10.0))
              .field("backShoulder", &CameraManager::backShoulder, ValueSpec::between(-5.0, 5.0))
              .field("_FOVbackPortrait", &CameraManager::_FOVbackPortrait, ValueSpec::whole(1, 170))
              .field("_FOVbackLandscape", &CameraManager::_FOVbackLandscape, ValueSpec::whole(1, 170))
              .event("EventReset", CameraManager::EventReset)
              .event("EventBeginIntroMovement", CameraManager::EventBeginIntroMovement)
              .event("EventEndIntroMovement", CameraManager::EventEndIntroMovement)
              .operation("reset", [](CameraManager& c) { c.reset(); }));
    d.add(Describe<game::SwitchCamera>(views, "SwitchCamera")
              .operation("IsFront", {{ValueSpec::flag()}},
                         [](game::SwitchCamera& v, const OperationArguments& a) { v.IsFront(a.flag(0)); }));
}

} // namespace

CameraParts buildCameraRig(engine::World& world) {
    auto& main = world.createObject("MainCamera");
    auto& mainCamera = main.addComponent<engine::Camera>();
    main.addComponent<game::SmoothLookAt>();
    auto& back = world.createObject("BackCamera");
    auto& backCamera = back.addComponent<engine::Camera>();
    // The scene starts on the main view; the back camera exists from the outset but its object is
    // inactive.
    back.setActive(false);

    auto& rigObject = world.createObject("CameraRig");
    auto& rig = rigObject.addComponent<game::CameraManager>();
    rig._cameraMain = &main;
    rig._cameraBack = &back;
    // The two fields above take the camera objects, to be placed or turned; this list takes their
    // Camera components. A further view would have to be added in both forms.
    rig._camerasMain = {&mainCamera, &backCamera};

    auto& views = rigObject.addComponent<game::SwitchCamera>();
    views._cameraFront = &main;
    views._cameraBack = &back;
    describe(world.service<Descriptions>(), rig, views);
    return {&rig, &views};
}

} // namespace scenes
