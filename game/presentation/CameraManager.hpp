#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "game/moments/CameraManagerMoments.hpp"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Camera;
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace game {

// Places the main view behind the ball and the back view behind the goal for every turn, fits
// the field of view to the orientation, and moves the main camera during a kick. At the player's
// pacing the main view also keeps the framed objects (the goal frame and the keeper) in sight with
// a margin, from the new turn through the kick: it widens the field of view, up to the widest,
// and stands farther back only when they would not fit, and during the kick it turns toward a
// point of the frame on the ball's side rather than toward the ball itself.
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
    // What the main view keeps in sight at the player's pacing: every drawn part of the goal
    // frame's objects and of the keeper.
    std::vector<engine::Handle<engine::SceneObject>> _frame;
    engine::Handle<engine::SceneObject> _keeper;
    float framingMargin = 0.05f; // of the screen's width or height, free at each edge
    int _FOVwidest = 60;         // past this the camera stands back instead
    // The back view at the player's pacing: over the keeper's shoulder rather than 10 m behind
    // the goal at his hips' height, where his body hid the ball, and narrower, so that the ball
    // on its spot and the kicker beside it are large enough to read.
    float backDistance = 6.0f; // metres beyond the goal centre, on the line from the ball
    float backHeight = 2.3f;   // above the keeper's head, under the bar's sight line to the ball
    float backShoulder = 0.9f; // metres to the view's side, clear of the keeper's body
    int _FOVbackPortrait = 30;
    int _FOVbackLandscape = 19;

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
    bool classic() const;
    // The drawn parts of the frame and the keeper, looked up once a turn.
    void gatherParts();
    // Corners of the frame's and the keeper's drawn boxes, into `_corners`, and the box around the
    // frame's; false when no part of the frame is drawn. `forThisFrame`: found after the frame's
    // animation step, so that the rest of the frame may use them again.
    bool collectCorners(bool forThisFrame);
    // The tangent of half the vertical field of view that shows every corner from `position`,
    // turned `rotation`, inside the margin; infinite when one lies behind the near plane.
    float fittingTangent(glm::vec3 position, glm::quat rotation) const;
    void fitPlacement();
    glm::vec3 kickDestination(glm::vec3 described);
    // Where the main view turns for a ball at `ball` during a kick at the player's pacing.
    glm::vec3 focusFor(glm::vec3 ball);
    void fitDuringPlay();
    // Through a kick at the player's pacing, the back view widens and keeps the keeper in sight.
    void followInBackView();

    std::vector<engine::MeshRenderer*> _renderers;
    std::vector<engine::Handle<engine::MeshRenderer>> _renderersScratch;
    std::vector<engine::Handle<engine::MeshRenderer>> _frameParts;
    std::vector<engine::Handle<engine::MeshRenderer>> _keeperParts;
    std::vector<glm::vec3> _corners; // kept, so that a frame allocates nothing
    int _cornersFrame = -1;
    glm::vec3 _frameMin{0.0f};
    glm::vec3 _frameMax{0.0f};
    float _placedFov = 0.0f;

    bool _isCameraMoving = false;
    glm::ivec2 _screenSize{0};
    engine::TweenHandle _tweenCamera;
};

} // namespace game
