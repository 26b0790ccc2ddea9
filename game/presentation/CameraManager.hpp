#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "game/moments/CameraManagerMoments.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace game {

// Places the main view behind the ball and the back view behind the goal for every turn, fits
// the field of view to the orientation, and moves the main camera during a kick.
class CameraManager : public engine::Component, public moments::CameraManager {
public:
    inline static engine::WorldSlot<CameraManager> share;

    engine::Handle<engine::SceneObject> _cameraMain;
    engine::Handle<engine::SceneObject> _cameraBack;
    std::vector<engine::Handle<engine::Camera>> _camerasMain;
    int _FOVportrait = 40;
    int _FOVlandscape = 30;
    engine::Handle<engine::Camera> _cameraMainComponent;
    float cameraMainDistanceToBall = -5.0f;
    float cameraMainY = 1.7f;
    float yBackCamera = 1.0f;
    float testXZ = 0.8f;
    float testY = 5.0f;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

    void reset();
    void MoveCameraWhenShoot();
    void introMovement(std::function<void()> callback, engine::SceneObject& target);
    void updateCameraFOV();
    void turnOn();
    void turnOff();
    void cameraFinishMoving() {}

    bool isCameraMoving() const { return _isCameraMoving; }

private:
    void placeViews();

    bool _isCameraMoving = false;
    glm::ivec2 _screenSize{0};
    engine::TweenHandle _tweenCamera;
};

} // namespace game
