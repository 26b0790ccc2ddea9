#include "game/kick/Shoot.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/kick/KickModel.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/shared/TurnReset.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

namespace game {

namespace {

// Numbers as the factor line has always printed them: up to seven significant digits.
std::string decimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    return text;
}

float squaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

Shoot::Shoot() {
    exposeMethod("enableEffect", [this] { enableEffect(); });
}

void Shoot::onSetUp() {
    share = this;
    _cachedTrans = &sceneObject();
    _isShooting = true;
    _ballParent = sceneObject().parent();
    _distanceMaxZ = 15.0f;
    _distanceMinX = -13.0f;
    _distanceMaxX = 13.0f;
}

void Shoot::onStart() {
    world().time().setMaximumDeltaTime(0.2f);
    world().time().setFixedDeltaTime(0.008f);
    orientation = world().screen().orientation();
    calculateFactors();
    EventChangeBallLimit.raise(_ballControlLimit);
    // The ball's reset first, then the rest of the turn the scene lists (camera, keeper ...).
    world().service<TurnReset>().run();
    moments::GoalDetermine::EventFinishShoot.add<&Shoot::goalEvent>(this);
}

void Shoot::onDestroyed() {
    moments::GoalDetermine::EventFinishShoot.remove<&Shoot::goalEvent>(this);
}

void Shoot::calculateFactors() {
    const engine::Screen& screen = world().screen();
    screenHeight = static_cast<float>(screen.height());
    screenWidth = static_cast<float>(screen.width());
    factorUp = factorUpConstant / screenHeight;
    factorDown = factorDownConstant / screenHeight;
    minDistance = screenHeight * 100.0f / 960.0f;
    factorLeftRight = factorLeftRightConstant / screenWidth;
    engine::Log::info("Orientation : " + std::string(engine::orientationName(orientation)) +
                      "\t Screen height = " + decimal(screenHeight) + "\t Screen width = " + decimal(screenWidth) +
                      "\t factorUp = " + decimal(factorUp) + "\t factorDown = " + decimal(factorDown) +
                      "\t factorLeftRight = " + decimal(factorLeftRight) + "\t minDistance = " + decimal(minDistance));
}

void Shoot::onFrame() {
    if (!_isShooting) return;
    if (_enableTouch && !_isInTutorial) {
        // A resize this frame, before its pointer is read as a fraction of the screen.
        followScreen();
        const bool ownSource = pointerSource_ && pointerOwner_;
        const engine::PointerState pointer = (ownSource ? *pointerSource_ : world().input().player()).pointer();
        // A mouse dragged past the window's edge still reports where it is. Across, the swipe
        // reaches a screen past either edge (a wide aim needs it); up and down it stops at the
        // edge: the height lifts the ball, and a drag far past a small window would count as many
        // screens and send the ball at hundreds of metres a second over the stands.
        const glm::vec3 at{std::clamp(pointer.position.x, -screenWidth, 2.0f * screenWidth),
                           std::clamp(pointer.position.y, 0.0f, screenHeight), pointer.position.z};
        if (pointer.down) {
            mouseBegin(at);
        } else if (pointer.held) {
            mouseMove(at);
        } else if (pointer.up) {
            swipeEnded();
        }
    }
    if (_isShoot) holdForwardSpeed();
}

void Shoot::onAfterFrame() {
    followScreen();
}

void Shoot::followScreen() {
    const engine::Screen& screen = world().screen();
    if (static_cast<float>(screen.height()) == screenHeight && static_cast<float>(screen.width()) == screenWidth)
        return;
    orientation = world().screen().orientation();
    calculateFactors();
}

void Shoot::onPhysicsStep() {
    const glm::vec3 p = _cachedTrans->position();
    _ballShadow->setPosition({p.x, 0.015f, p.z});
}

void Shoot::mouseBegin(glm::vec3 pos) {
    _swipeBeforeKick = !_isShoot;
    _curPos = pos;
    _prePos = pos;
    beginPos = pos;
}

void Shoot::mouseMove(glm::vec3 pos) {
    if (squaredDistance(_curPos, pos) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    if (_isShoot) {
        bend();
    } else {
        launch(pos);
    }
}

void Shoot::swipeEnded() {
    // Only a swipe that could have kicked, and did not, is news: a press during the flight bends.
    if (_swipeBeforeKick && !_isShoot) EventSwipeRejected.raise();
    _swipeBeforeKick = false;
}

void Shoot::launch(glm::vec3 pos) {
    if (_kicksStopped || !ballInFrontOfGoalLine()) return;
    if (pos.y - beginPos.y <= 0.0f) return;
    if (glm::length(pos - beginPos) < minDistance) return;
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        _mainCam->screenPointToRay(pos), 100.0f, engine::kDefaultRaycastLayers, engine::TriggerHits::Hit);
    if (!hit) return;
    if (hit->object && hit->object->compareTag("Ball")) return;
    _isShoot = true;
    _launchedBySwipe = true;

    glm::vec3 ground = hit->point;
    ground.y = 0.0f;
    const float slope = KickModel::slopeToward(_cachedTrans->inverseTransformPoint(ground));
    const KickModel::Launch kick = KickModel::launch(slope, pos.y - beginPos.y, factorUp, _zVelocity);
    _ball->setVelocity(fromAim(kick.aimVelocity));
    _ball->setAngularVelocity(kick.aimSpin);
    EventShoot.raise();
}

void Shoot::bend() {
    if (!_canControlBall) return;
    if (_cachedTrans->position().z >= -_ballControlLimit) {
        _canControlBall = false;
        return;
    }
    const glm::vec2 step{_curPos.x - _prePos.x, _curPos.y - _prePos.y};
    const KickModel::BendFactors factors{factorUp, factorDown, factorLeftRight, factorLeftRightMultiply};
    _ball->setVelocity(fromAim(KickModel::bend(toAim(_ball->velocity()), step, factors)));
    glm::vec3 spin = _ball->angularVelocity();
    spin.y += KickModel::bendSpin(step, factors);
    _ball->setAngularVelocity(spin);
}

void Shoot::holdForwardSpeed() {
    _ball->setVelocity(fromAim(KickModel::holdForward(toAim(_ball->velocity()), _zVelocity)));
}

void Shoot::onCollision(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.get();
    if (other) {
        const bool stops = other->compareTag("Player") || other->compareTag("Obstacle") || other->compareTag("Net") ||
                           other->compareTag("Wall");
        if (stops) _isShooting = false;
        if (other->compareTag("Net")) _ball->setVelocity(_ball->velocity() / 3.0f);
    }
    EventOnCollisionEnter.raise(collision);
}

void Shoot::goalEvent(bool, Area) {
    _isShooting = false;
    _canControlBall = false;
}

void Shoot::reset() {
    engine::Random& random = world().random();
    const float rx = random.range(_distanceMinX, _distanceMaxX);
    const float rz = random.range(_distanceMinZ, _distanceMaxZ);
    reset(-rx, -rz);
}

void Shoot::reset(float x, float z) {
    _effect->time = 0.0f;
    invoke("enableEffect", 0.1f);

    _ballPostitionX = x;
    EventChangeBallX.raise(x);
    _ballPostitionZ = z;
    EventChangeBallZ.raise(z);

    _isShoot = false;
    _isShooting = true;
    _canControlBall = true;
    _kicksStopped = false;
    _swipeBeforeKick = false;
    _launchedBySwipe = false;

    _ball->setVelocity(glm::vec3(0.0f));
    _ball->setAngularVelocity(glm::vec3(0.0f));
    _cachedTrans->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    _ballParent->setLocalEulerAngles({0.0f, KickModel::aimYawDegrees(x, z), 0.0f});

    _ball->setPosition({x, 0.16f, z});
    _ball->setRotation(_cachedTrans->rotation());

    glm::vec3 marker = _ballTarget->position();
    marker.x = 0.0f;
    _ballTarget->setPosition(marker);

    const float distance = std::abs(_ballParent->inverseTransformPoint(_cachedTrans->position()).z);
    _zVelocity = KickModel::forwardSpeed(distance, _distanceMinZ, _distanceMaxZ, _speedMin, _speedMax);
    EventChangeSpeedZ.raise(_zVelocity);

    EventDidPrepareNewTurn.raise();
}

void Shoot::setPointerSource(const engine::PointerSource& source, const engine::Component& owner) {
    pointerSource_ = &source;
    pointerOwner_ = &owner;
}

void Shoot::usePlayerPointer() {
    pointerSource_ = nullptr;
    pointerOwner_ = nullptr;
}

void Shoot::disableTouch() {
    startRoutine(disableTouchAtEndOfFrame());
}

engine::Routine Shoot::disableTouchAtEndOfFrame() {
    co_await engine::endOfFrame();
    _enableTouch = false;
}

void Shoot::enableEffect() {
    _effect->time = 1.0f;
}

bool Shoot::takesSwipes() const {
    return _isShooting && !_isShoot && _enableTouch && !_isInTutorial && !_kicksStopped && ballInFrontOfGoalLine();
}

bool Shoot::ballInFrontOfGoalLine() const {
    // The goal line runs along z = 0, the kicks go toward +z.
    const auto* sphere = _cachedTrans->getComponent<engine::SphereCollider>();
    const float radius = sphere ? sphere->radius() : 0.0f;
    return _cachedTrans->position().z < -radius;
}

engine::SceneObject* Shoot::ballObject() const {
    return _cachedTrans.get();
}
engine::RigidBody* Shoot::ballBody() const {
    return _ball.get();
}
engine::Camera* Shoot::mainCamera() const {
    return _mainCam.get();
}

glm::vec3 Shoot::toAim(glm::vec3 world) const {
    return _ballParent->inverseTransformDirection(world);
}
glm::vec3 Shoot::fromAim(glm::vec3 aim) const {
    return _ballParent->transformDirection(aim);
}

} // namespace game
