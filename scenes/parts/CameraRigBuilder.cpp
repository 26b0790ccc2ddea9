#include "scenes/parts/CameraRigBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/CameraManager.hpp"
#include "game/presentation/SmoothLookAt.hpp"
#include "game/presentation/SwitchCamera.hpp"

namespace scenes {

CameraParts buildCameraRig(engine::World& world) {
    auto& main = world.createObject("MainCamera");
    auto& mainCamera = main.addComponent<engine::Camera>();
    main.addComponent<game::SmoothLookAt>();
    auto& back = world.createObject("BackCamera");
    auto& backCamera = back.addComponent<engine::Camera>();
    back.setActive(false);

    auto& rigObject = world.createObject("CameraRig");
    auto& rig = rigObject.addComponent<game::CameraManager>();
    rig._cameraMain = &main;
    rig._cameraBack = &back;
    rig._camerasMain = {&mainCamera, &backCamera};

    auto& views = rigObject.addComponent<game::SwitchCamera>();
    views._cameraFront = &main;
    views._cameraBack = &back;
    return {&rig, &views};
}

} // namespace scenes
