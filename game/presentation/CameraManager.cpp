#include "game/presentation/CameraManager.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenService.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SmoothLookAt.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

void CameraManager::onSetUp() {
    share = this;
    _cameraMainComponent = _cameraMain->getComponent<engine::Camera>();
}

void CameraManager::onStart() {
    updateCameraFOV();
    _screenSize = {world().screen().width(), world().screen().height()};
    moments::Shoot::EventShoot.add<&CameraManager::MoveCameraWhenShoot>(this);
}

void CameraManager::onAfterFrame() {
    // A turned or resized screen gets views placed and fitted for its new shape.
    if (glm::ivec2(world().screen().width(), world().screen().height()) == _screenSize) return;
    _screenSize = {world().screen().width(), world().screen().height()};
    reset();
}

void CameraManager::onDestroyed() {
    moments::Shoot::EventShoot.remove<&CameraManager::MoveCameraWhenShoot>(this);
    // The move's completion calls back into this component.
    world().service<engine::TweenService>().kill(_tweenCamera);
}

void CameraManager::updateCameraFOV() {
    const engine::Screen& screen = world().screen();
    const int fov = screen.height() > screen.width() ? _FOVportrait : _FOVlandscape;
    for (auto& handle : _camerasMain)
        if (engine::Camera* camera = handle.get(); camera && !camera->orthographic)
            camera->fieldOfView = static_cast<float>(fov);
}

void CameraManager::reset() {
    world().service<engine::TweenService>().kill(_tweenCamera);
    if (auto* look = _cameraMain->getComponent<SmoothLookAt>()) look->target = nullptr;
    _isCameraMoving = false;
    updateCameraFOV();
    placeViews();
    EventReset.raise();
}

void CameraManager::placeViews() {
    const glm::vec3 p = Shoot::share->ballObject()->position();
    float phi = glm::length(p) > 1e-5f ? std::atan2(-p.x, -p.z) : 0.0f;
    const float degrees = phi * engine::kRadToDeg;
    phi = degrees * 0.0174532924f;
    _cameraMain->setPosition(
        {p.x + std::sin(phi) * cameraMainDistanceToBall, cameraMainY, p.z + std::cos(phi) * cameraMainDistanceToBall});
    _cameraMain->setEulerAngles({6.0f, degrees, 0.0f});
    if (engine::SceneObject* back = _cameraBack.get()) {
        const glm::vec3 at{10.0f * std::sin(phi), yBackCamera, 10.0f * std::cos(phi)};
        back->setPosition(at);
        back->setRotation(engine::lookRotation(p - at));
    }
}

void CameraManager::MoveCameraWhenShoot() {
    if (_isCameraMoving) return;
    _isCameraMoving = true;
    engine::SceneObject* ball = Shoot::share->ballObject();
    if (auto* look = _cameraMain->getComponent<SmoothLookAt>()) look->target = ball;
    const glm::vec3 b = ball->position();
    _tweenCamera = world().service<engine::TweenService>().move(*_cameraMain, {b.x * testXZ, testY, b.z * testXZ}, 3.0f,
                                                                {.onComplete = [this] { cameraFinishMoving(); }});
}

void CameraManager::introMovement(std::function<void()> callback, engine::SceneObject& target) {
    EventBeginIntroMovement.raise();
    const glm::vec3 t = target.position();
    const std::vector<glm::vec3> path{{0.0f, 1.5f, -60.0f}, {t.x * 0.5f, 6.0f, (t.z - 60.0f) * 0.5f}, t};
    _cameraMain->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _cameraMain->setPosition(path.front());
    world().service<engine::TweenService>().movePath(
        *_cameraMain, path, target.rotation(), 6.0f,
        {.ease = engine::EaseType::QuadInOut, .onComplete = [callback = std::move(callback)] {
             if (callback) callback();
             EventEndIntroMovement.raise();
         }});
}

void CameraManager::turnOn() {
    _cameraMain->setActive(true);
    if (engine::SceneObject* back = _cameraBack.get()) back->setActive(false);
}

void CameraManager::turnOff() {
    _cameraMain->setActive(false);
    if (engine::SceneObject* back = _cameraBack.get()) back->setActive(false);
}

} // namespace game
