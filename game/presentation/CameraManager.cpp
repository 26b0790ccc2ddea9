#include "game/presentation/CameraManager.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/tween/TweenService.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SmoothLookAt.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {

// Farthest a camera stands back from its place, in metres; far beyond any spot the game uses.
constexpr float kFarthestStandBack = 100.0f;
// Widest field of view the view widens to while it keeps the frame during play, in degrees.
constexpr float kWidestDuringPlay = 150.0f;
// How quickly the back view widens and turns to follow a kick, per second of game time.
constexpr float kBackFollowRate = 4.0f;
// Widest the back view widens to while it keeps a dive the wrong way and the ball, in degrees.
constexpr float kWidestBackDuringPlay = 100.0f;

float tangentOfHalf(float degrees) {
    return std::tan(glm::radians(degrees) * 0.5f);
}

float degreesOfTangent(float tangent) {
    return glm::degrees(2.0f * std::atan(tangent));
}

} // namespace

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
    if (glm::ivec2(world().screen().width(), world().screen().height()) != _screenSize) {
        _screenSize = {world().screen().width(), world().screen().height()};
        reset();
    }
    // After the look-at has turned the view for this frame.
    if (!classic()) {
        fitDuringPlay();
        followInBackView();
    }
}

void CameraManager::followInBackView() {
    engine::SceneObject* back = _cameraBack.get();
    const engine::SceneObject* keeper = _keeper.get();
    if (!_isCameraMoving || !back || !keeper) return;
    auto* camera = back->getComponent<engine::Camera>();
    if (!camera || camera->orthographic) return;
    // The narrow view that reads the ball on its spot would lose the keeper's dive: through the
    // kick it widens to the main view's field of view, or wider while a dive the wrong way needs
    // it, and turns toward the middle of the ball and the keeper's hips, so that the dive and the
    // ball stay in sight.
    const float step = std::min(1.0f, world().time().deltaTime() * kBackFollowRate);
    const glm::vec3 ball = Shoot::share->ballObject()->position();
    const glm::vec3 hips = keeper->position() + glm::vec3{0.0f, 1.0f, 0.0f};
    const glm::vec3 toward = 0.5f * (ball + hips) - back->position();
    if (glm::length(toward) < 1e-3f) return;
    const glm::quat rotation = glm::slerp(back->rotation(), engine::lookRotation(toward), step);
    back->setRotation(rotation);
    const engine::Screen& screen = world().screen();
    const auto wide = static_cast<float>(screen.height() > screen.width() ? _FOVportrait : _FOVlandscape);
    float fov = camera->fieldOfView + (std::max(wide, camera->fieldOfView) - camera->fieldOfView) * step;
    const glm::quat toView = glm::inverse(rotation);
    float tangent = 0.0f;
    for (const glm::vec3 point : {ball, hips}) {
        const glm::vec3 local = toView * (point - back->position());
        if (!(local.z > camera->nearClip)) return;
        tangent = std::max({tangent, std::abs(local.y) / local.z, std::abs(local.x) / (local.z * camera->aspect())});
    }
    // A tenth of the half-view spare at the edge.
    fov = std::max(fov, std::min(degreesOfTangent(tangent / 0.9f), kWidestBackDuringPlay));
    camera->fieldOfView = fov;
}

bool CameraManager::classic() const {
    return world().service<engine::Pacing>().classic;
}

void CameraManager::onDestroyed() {
    moments::Shoot::EventShoot.remove<&CameraManager::MoveCameraWhenShoot>(this);
    // The look-at's aim calls back into this component.
    if (engine::SceneObject* main = _cameraMain.get())
        if (auto* look = main->getComponent<SmoothLookAt>()) look->aim = nullptr;
    // The move's completion calls back into this component.
    world().service<engine::TweenService>().kill(_tweenCamera);
}

void CameraManager::updateCameraFOV() {
    const engine::Screen& screen = world().screen();
    const int fov = screen.height() > screen.width() ? _FOVportrait : _FOVlandscape;
    for (auto& handle : _camerasMain)
        if (engine::Camera* camera = handle.get(); camera && !camera->orthographic)
            camera->fieldOfView = static_cast<float>(fov);
    if (classic()) return;
    if (engine::SceneObject* back = _cameraBack.get())
        if (auto* camera = back->getComponent<engine::Camera>(); camera && !camera->orthographic)
            camera->fieldOfView =
                static_cast<float>(screen.height() > screen.width() ? _FOVbackPortrait : _FOVbackLandscape);
}

void CameraManager::reset() {
    world().service<engine::TweenService>().kill(_tweenCamera);
    if (auto* look = _cameraMain->getComponent<SmoothLookAt>()) look->target = nullptr;
    _isCameraMoving = false;
    updateCameraFOV();
    placeViews();
    if (!classic()) fitPlacement();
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
        glm::vec3 at{10.0f * std::sin(phi), yBackCamera, 10.0f * std::cos(phi)};
        if (!classic()) {
            const glm::vec3 beyond{std::sin(phi), 0.0f, std::cos(phi)};
            const glm::vec3 aside{std::cos(phi), 0.0f, -std::sin(phi)};
            at = beyond * backDistance + aside * backShoulder + glm::vec3{0.0f, backHeight, 0.0f};
        }
        back->setPosition(at);
        back->setRotation(engine::lookRotation(p - at));
    }
}

void CameraManager::MoveCameraWhenShoot() {
    if (_isCameraMoving) return;
    _isCameraMoving = true;
    engine::SceneObject* ball = Shoot::share->ballObject();
    if (auto* look = _cameraMain->getComponent<SmoothLookAt>()) {
        look->target = ball;
        look->aim = nullptr;
        if (!classic()) look->aim = [this](glm::vec3 at) { return focusFor(at); };
    }
    const glm::vec3 b = ball->position();
    _tweenCamera =
        world().service<engine::TweenService>().move(*_cameraMain, kickDestination({b.x * testXZ, testY, b.z * testXZ}),
                                                     3.0f, {.onComplete = [this] { cameraFinishMoving(); }});
}

void CameraManager::gatherParts() {
    const auto gather = [this](const engine::SceneObject* object,
                               std::vector<engine::Handle<engine::MeshRenderer>>& out) {
        out.clear();
        if (!object) return;
        _renderers.clear();
        object->getComponentsInChildren(_renderers);
        for (engine::MeshRenderer* renderer : _renderers)
            out.emplace_back(renderer);
    };
    _frameParts.clear();
    for (const auto& handle : _frame) {
        gather(handle.get(), _renderersScratch);
        _frameParts.insert(_frameParts.end(), _renderersScratch.begin(), _renderersScratch.end());
    }
    gather(_keeper.get(), _keeperParts);
}

bool CameraManager::collectCorners(bool forThisFrame) {
    // Found after the frame's animation step, they hold for the rest of the frame; found in the
    // middle of one (a new turn, a kick), not.
    _cornersFrame = forThisFrame ? world().time().frameCount() : -1;
    _corners.clear();
    const auto addCorners = [this](const std::vector<engine::Handle<engine::MeshRenderer>>& parts) {
        for (const auto& handle : parts) {
            const engine::MeshRenderer* renderer = handle.get();
            if (!renderer || !renderer->isVisible()) continue;
            const engine::Bounds box = renderer->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
                _corners.push_back(box.center + sign * box.extents);
            }
        }
    };
    addCorners(_frameParts);
    if (_corners.empty()) return false;
    _frameMin = _frameMax = _corners.front();
    for (const glm::vec3& c : _corners) {
        _frameMin = glm::min(_frameMin, c);
        _frameMax = glm::max(_frameMax, c);
    }
    // The keeper counts for fitting, not for where the view turns: his dive would sway it.
    addCorners(_keeperParts);
    return true;
}

float CameraManager::fittingTangent(glm::vec3 position, glm::quat rotation) const {
    const engine::Camera& camera = *_cameraMainComponent;
    const float inside = 1.0f - 2.0f * std::clamp(framingMargin, 0.0f, 0.45f);
    const float aspect = camera.aspect();
    const glm::quat toView = glm::inverse(rotation);
    float tangent = 0.0f;
    for (const glm::vec3& corner : _corners) {
        const glm::vec3 local = toView * (corner - position);
        if (!(local.z > camera.nearClip)) return std::numeric_limits<float>::infinity();
        tangent = std::max({tangent, std::abs(local.y) / local.z, std::abs(local.x) / (local.z * aspect)});
    }
    return tangent / inside;
}

void CameraManager::fitPlacement() {
    engine::Camera& camera = *_cameraMainComponent;
    _placedFov = camera.fieldOfView;
    gatherParts();
    if (camera.orthographic || !collectCorners(false)) return;
    const glm::quat rotation = _cameraMain->rotation();
    glm::vec3 position = _cameraMain->position();
    float needed = fittingTangent(position, rotation);
    if (needed <= tangentOfHalf(_placedFov)) return; // the rig's own numbers show it all
    const float widest = tangentOfHalf(static_cast<float>(std::max(_FOVwidest, 1)));
    glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    back.y = 0.0f;
    back = engine::normalizedOrZero(back);
    // A spot from which no stand-back shows it all (beside the goal) keeps the rig's place.
    if (needed > widest && fittingTangent(position + back * kFarthestStandBack, rotation) <= widest) {
        // Back along the ground, away from the goal, as little as shows it all at the widest.
        float near = 0.0f;
        float far = kFarthestStandBack;
        for (int i = 0; i < 40; ++i) {
            const float mid = 0.5f * (near + far);
            (fittingTangent(position + back * mid, rotation) <= widest ? far : near) = mid;
        }
        position += back * far;
        _cameraMain->setPosition(position);
        needed = fittingTangent(position, rotation);
    }
    if (std::isfinite(needed)) _placedFov = std::max(_placedFov, std::min(degreesOfTangent(needed), kWidestDuringPlay));
    camera.fieldOfView = _placedFov;
}

glm::vec3 CameraManager::kickDestination(glm::vec3 described) {
    if (classic() || !collectCorners(false)) return described;
    const glm::vec3 start = _cameraMain->position();
    const glm::vec3 centre = 0.5f * (_frameMin + _frameMax);
    const float widest =
        std::max(tangentOfHalf(static_cast<float>(std::max(_FOVwidest, 1))), tangentOfHalf(_placedFov));
    // The camera rises as described, and closes in toward the goal only as far as the frame still
    // fits at the widest.
    const auto along = [&](float s) {
        glm::vec3 at = start + s * (described - start);
        at.y = described.y;
        return at;
    };
    const auto fits = [&](glm::vec3 at) { return fittingTangent(at, engine::lookRotation(centre - at)) <= widest; };
    if (fits(described)) return described;
    float near = 0.0f;
    float far = 1.0f;
    if (!fits(along(near))) return along(near);
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (near + far);
        (fits(along(mid)) ? near : far) = mid;
    }
    return along(near);
}

glm::vec3 CameraManager::focusFor(glm::vec3 ball) {
    if (!collectCorners(true)) return ball;
    // Halfway from the frame's middle toward the ball, never outside the frame.
    const glm::vec3 centre = 0.5f * (_frameMin + _frameMax);
    return glm::clamp(centre + 0.5f * (ball - centre), _frameMin, _frameMax);
}

void CameraManager::fitDuringPlay() {
    engine::Camera* camera = _cameraMainComponent.get();
    if (!camera || camera->orthographic || _placedFov <= 0.0f) return;
    // The look-at may have found them this frame already.
    if (_cornersFrame != world().time().frameCount() && !collectCorners(true)) return;
    if (_corners.empty()) return;
    // Never narrower than the turn's placement; wider while a dive or the move needs it.
    const float needed = fittingTangent(_cameraMain->position(), _cameraMain->rotation());
    float fov = _placedFov;
    if (std::isfinite(needed)) fov = std::max(fov, std::min(degreesOfTangent(needed), kWidestDuringPlay));
    camera->fieldOfView = fov;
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
