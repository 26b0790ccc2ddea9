#include "game/kick/Shoot.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/store/StoreService.hpp"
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

float tangentOfHalf(float degrees) {
    return std::tan(0.5f * degrees * engine::kDegToRad);
}

// A swipe's path keeps this many points; a longer one keeps its end moving.
constexpr std::size_t kPathPoints = 256;
// A bow under this share of the chord is a hand's wobble, not a curve.
constexpr float kStraightBow = 0.02f;
// Bows past this share of the chord bend no further.
constexpr float kLargestBow = 0.5f;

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
    _swipeStyle = SwipeStyles::stored(world().service<engine::StoreService>().store());
    _path.reserve(kPathPoints);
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
    applyFactors();
    engine::Log::info("Orientation : " + std::string(engine::orientationName(orientation)) +
                      "\t Screen height = " + decimal(screenHeight) + "\t Screen width = " + decimal(screenWidth) +
                      "\t factorUp = " + decimal(factorUp) + "\t factorDown = " + decimal(factorDown) +
                      "\t factorLeftRight = " + decimal(factorLeftRight) + "\t minDistance = " + decimal(minDistance));
}

void Shoot::applyFactors() {
    _factorFieldOfView = viewFieldOfView();
    const float height = referenceHeight();
    factorUp = factorUpConstant / height;
    factorDown = factorDownConstant / height;
    minDistance = height * 100.0f / 960.0f;
    factorLeftRight = factorLeftRightConstant / screenWidth;
}

float Shoot::viewFieldOfView() const {
    const engine::Camera* camera = _mainCam.get();
    return camera && !camera->orthographic ? camera->fieldOfView : 0.0f;
}

float Shoot::referenceHeight() const {
    const float fov = viewFieldOfView();
    if (world().service<engine::Pacing>().classic || !(fov > 0.0f && fov < 179.0f)) return screenHeight;
    // The goal's height on screen goes with the screen's height over the tangent of half the
    // view, and the camera stands where it stands on every screen shape. The reference screen
    // (640 x 960) shows its tuned view unless the goal frame needs a wider one, which on a
    // portrait screen narrower or wider than it is wider or narrower in step with the width.
    const float live = tangentOfHalf(fov);
    float reference = tangentOfHalf(_referenceFieldOfView);
    if (screenHeight > screenWidth && live > reference)
        reference = std::max(reference, live * ((screenWidth * 960.0f) / (screenHeight * 640.0f)));
    return screenHeight * (reference / live);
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
        } else if (pointer.held && !_pressSeen && !world().service<engine::Pacing>().classic) {
            // A finger that came down while no kick was live (after the last kick died, or before
            // this turn began) is held into this turn: its swipe begins where it stands now, not
            // at the press point of a swipe from an earlier turn.
            mouseBegin(at);
        } else if (pointer.held) {
            if (_swipeStyle == SwipeStyle::Point && !_isShoot) pointRest(at);
            mouseMove(at);
        } else if (pointer.up) {
            if (_swipeStyle == SwipeStyle::Point && !_isShoot) pushPath(at);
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
    if (static_cast<float>(screen.height()) == screenHeight && static_cast<float>(screen.width()) == screenWidth) {
        // A view the new turn widened or narrowed; once the ball flies its factors stay put.
        if (!_isShoot && viewFieldOfView() != _factorFieldOfView && !world().service<engine::Pacing>().classic)
            applyFactors();
        return;
    }
    orientation = world().screen().orientation();
    calculateFactors();
}

void Shoot::onPhysicsStep() {
    const glm::vec3 p = _cachedTrans->position();
    _ballShadow->setPosition({p.x, 0.015f, p.z});
    if (_curveAccel != 0.0f) {
        if (!_isShooting || p.z >= 0.0f) {
            _curveAccel = 0.0f;
        } else {
            const float dt = world().time().fixedDeltaTime();
            _ball->setVelocity(_ball->velocity() + fromAim({_curveAccel * dt, 0.0f, 0.0f}));
        }
    }
}

void Shoot::mouseBegin(glm::vec3 pos) {
    _pressSeen = true;
    _swipeBeforeKick = !_isShoot;
    _curPos = pos;
    _prePos = pos;
    beginPos = pos;
    _path.clear();
    _path.emplace_back(pos.x, pos.y);
    _restedFor = 0.0f;
    _restTried = false;
}

void Shoot::mouseMove(glm::vec3 pos) {
    if (squaredDistance(_curPos, pos) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    if (_isShoot) {
        bend();
    } else if (_swipeStyle == SwipeStyle::Point) {
        pushPath(pos);
    } else {
        launch(pos);
    }
}

void Shoot::pushPath(glm::vec3 pos) {
    const glm::vec2 p{pos.x, pos.y};
    if (!_path.empty() && _path.back() == p) return;
    _curPos = pos;
    _restedFor = 0.0f;
    _restTried = false;
    if (_path.size() < kPathPoints) {
        _path.push_back(p);
    } else {
        _path.back() = p;
    }
}

void Shoot::pointRest(glm::vec3 at) {
    if (squaredDistance(_curPos, at) >= 1e-10f || _path.size() < 2) return;
    _restedFor += world().time().unscaledDeltaTime();
    // One try per rest: a swipe that cannot kick waits for a move or the release.
    if (_restedFor < _pointRestTime || _restTried) return;
    _restTried = true;
    pointLaunch();
}

void Shoot::swipeEnded() {
    if (_swipeStyle == SwipeStyle::Point && _swipeBeforeKick && !_isShoot) pointLaunch();
    // Only a swipe that could have kicked, and did not, is news: a press during the flight bends.
    if (_swipeBeforeKick && !_isShoot) EventSwipeRejected.raise();
    _swipeBeforeKick = false;
}

float Shoot::swipeBow() const {
    const glm::vec2 from{beginPos.x, beginPos.y};
    const glm::vec2 chord = glm::vec2{_curPos.x, _curPos.y} - from;
    const float length = glm::length(chord);
    if (!(length > 0.0f)) return 0.0f;
    // Right of the chord's direction: the chord turned a quarter clockwise.
    const glm::vec2 rightward{chord.y / length, -chord.x / length};
    float bow = 0.0f;
    for (const glm::vec2 p : _path) {
        const float off = glm::dot(p - from, rightward);
        if (std::abs(off) > std::abs(bow)) bow = off;
    }
    const float fraction = bow / length;
    if (std::abs(fraction) < kStraightBow) return 0.0f;
    return std::clamp(fraction, -kLargestBow, kLargestBow);
}

bool Shoot::pointLaunch() {
    if (_kicksStopped || !ballInFrontOfGoalLine()) return false;
    const glm::vec3 end = _curPos;
    if (end.y - beginPos.y <= 0.0f) return false;
    if (glm::length(end - beginPos) < minDistance) return false;
    const engine::Ray ray = _mainCam->screenPointToRay(end);
    // A swipe that ends on the ball itself does not kick.
    const auto hit = world().service<engine::PhysicsWorld>().raycast(ray, 100.0f, engine::kDefaultRaycastLayers,
                                                                     engine::TriggerHits::Hit);
    if (hit && hit->object && hit->object->compareTag("Ball")) return false;
    // The target: where the ray through the swipe's end meets the goal's plane, z = 0.
    if (!(ray.direction.z > 1e-4f)) return false;
    const float along = -ray.origin.z / ray.direction.z;
    if (!(along > 0.0f)) return false;
    glm::vec3 target = ray.at(along);
    if (!(std::abs(target.x) < 60.0f && target.y < 40.0f)) return false;

    const auto* sphere = _cachedTrans->getComponent<engine::SphereCollider>();
    const float radius = sphere ? sphere->radius() : 0.0f;
    // Under the goal line's picture on the grass: along the ground, as low as a ball goes.
    target.y = std::max(target.y, radius);

    const glm::vec3 start = _ball->position();
    const KickModel::Flight flight{start, _ballParent->right(), _ballParent->forward(), _zVelocity,
                                   std::max(_ball->drag(), 1e-4f)};
    // The curve: a steady sideways push, with the launch turned the other way so that the flight
    // still ends at the target, bowing by a share of its length as the swipe bows.
    const float straight = flight.crossing(flight.slopeCrossingAt(target.x));
    const float distance = glm::length(glm::vec2(target.x - start.x, target.z - start.z));
    const float bow = swipeBow() * _pointCurve * distance;
    _curveAccel = straight > 0.0f ? -8.0f * bow / (straight * straight) : 0.0f;
    const float slope = flight.slopeCrossingAt(target.x, _curveAccel);
    const float t = flight.crossing(slope, _curveAccel);
    const float g = -world().service<engine::PhysicsWorld>().gravity().y;
    const float rise = flight.riseReaching(target.y - start.y, t, g, world().time().fixedDeltaTime());
    if (!std::isfinite(slope) || !std::isfinite(rise)) {
        _curveAccel = 0.0f;
        return false;
    }
    _isShoot = true;
    _launchedBySwipe = true;
    const KickModel::Launch kick = KickModel::launch(slope, rise, 1.0f, _zVelocity);
    _ball->setVelocity(fromAim(kick.aimVelocity));
    _ball->setAngularVelocity(kick.aimSpin);
    EventShoot.raise();
    return true;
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
    _pressSeen = false;
    _launchedBySwipe = false;
    _curveAccel = 0.0f;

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

void Shoot::settleBall() {
    _ball->setVelocity(glm::vec3(0.0f));
    _ball->setAngularVelocity(glm::vec3(0.0f));
    _ball->setPosition({_ballPostitionX, 0.16f, _ballPostitionZ});
    _isShoot = false;
    _canControlBall = false;
    stopKicks();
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
