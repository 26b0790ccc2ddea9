#include "game/striker/ShootAI.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/kick/KickModel.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/striker/EasedBezier.hpp"
#include "game/striker/MyMultiSelection.hpp"
#include "game/wall/Wall.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// A coin toss: 0 or 1.
int toss(engine::Random& random) {
    return random.range(0, 2);
}

} // namespace

ShootAI::ShootAI()
    : dataShootAI{{
          {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},
          {19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
          {21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},
          {23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
          {27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},
          {35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
      }} {}

void ShootAI::onSetUp() {
    Shoot::onSetUp();
    shareAI = this;
    _ballPath.clear();
    _shootDirection = Direction::Both;
    // Before any start: the keeper's controller reports who keeps from its own start on.
    moments::GoalKeeperHorizontalFly::EventChangeIsAIControl.add<&ShootAI::keeperControlChanged>(this);
}

void ShootAI::onStart() {
    Shoot::onStart();
    _isShootByAI = false;
    _multiSelection = sceneObject().getComponent<MyMultiSelection>();
    if (_multiSelection) _multiSelection->_gos.clear();
}

void ShootAI::goalEvent(bool isGoal, Area area) {
    Shoot::goalEvent(isGoal, area);
}

void ShootAI::onFrame() {
    if ((_keeperIsAI || swipeAgainstPlayer) && willBeShootByUser) {
        Shoot::onFrame();
        return;
    }
    if (!_isShooting || !_isShootByAI) return;
    steer();
}

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::onDestroyed() {
    Shoot::onDestroyed();
    moments::GoalKeeperHorizontalFly::EventChangeIsAIControl.remove<&ShootAI::keeperControlChanged>(this);
}

void ShootAI::shoot() {
    shoot(_shootDirection, _curveLevel, _difficulty);
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    if (kicksStopped()) {
        engine::Log::warning("ShootAI: no computer shot once play is over, until the next turn");
        return;
    }
    // From the net or behind the goal a shot would be judged where it starts, and its spot would
    // become the one the next turn and the replay go back to.
    if (!ballInFrontOfGoalLine()) {
        const glm::vec3 ball = _cachedTrans->position();
        engine::Log::warning("ShootAI: no computer shot from on or behind the goal line (the ball lies at z = " +
                             std::to_string(ball.z) + " m)");
        return;
    }
    EventShoot.raise();
    _isShootByAI = true;
    _ballPath.clear();
    _ballPath = createPath(shootDirection, curveLevel, difficulty, _cachedTrans->position());
    _index = static_cast<int>(_ballPath.size()) - 1;
    placeMarkers();
}

void ShootAI::placeMarkers() {
    if (!_multiSelection) return;
    MyMultiSelection& markers = *_multiSelection;
    markers.count = static_cast<int>(_ballPath.size());
    for (const auto& marker : markers._gos)
        if (marker) world().destroy(*marker);
    markers._gos.clear();
    for (glm::vec3 point : _ballPath) {
        engine::SceneObject& marker = world().createObject("PathPoint");
        marker.setPosition(point);
        markers._gos.emplace_back(&marker);
    }
}

void ShootAI::steer() {
    // An empty path (a ball inside the control limit) gives nothing to fly through.
    if (_index < 0 || _index >= static_cast<int>(_ballPath.size())) {
        _isShootByAI = false;
        return;
    }
    const glm::vec3 ball = _cachedTrans->position();
    while (ball.z > _ballPath[static_cast<std::size_t>(_index)].z && _index > 0)
        --_index;
    if (ball.z > _ballPath[static_cast<std::size_t>(_index)].z) {
        --_index;
        if (_index < 0) {
            _isShootByAI = false;
            return;
        }
    }
    const glm::vec3 target = _ballPath[static_cast<std::size_t>(_index)];

    const glm::vec3 toTarget = _ballParent->inverseTransformPoint(target) - _ballParent->inverseTransformPoint(ball);
    const glm::vec3 d = engine::normalizedOrZero(toTarget);
    const float sideways = std::atan2(d.x, d.z);
    const float upward = std::atan2(d.y, d.z);
    const float rise = _zVelocity * std::tan(upward);
    _isDown = rise < yVelocityTarget;
    yVelocityTarget = rise;
    angleZY = upward * engine::kRadToDeg;

    // A second or more from the point: aim straight at it; nearer, only part of the way. A ball
    // not yet moving toward the goal (the first frame after the kick) takes the full turn.
    const float forward = _ball->velocity().z;
    _remainTimeToNextPointZ =
        forward > 0.0f ? std::abs(target.z - ball.z) / forward : std::numeric_limits<float>::infinity();
    // In flight, no longer than the ball needs to reach the point's depth along the aim axis: a
    // point beside the ball (just short of it in world z, level with it along the aim) asks for an
    // unbounded sideways speed, which this keeps to what reaching the point takes.
    const float f = forward > 0.0f ? clamp01(std::min(_remainTimeToNextPointZ, toTarget.z / _zVelocity)) : 1.0f;

    const glm::vec3 v = toAim(_ball->velocity());
    const glm::vec3 steered{v.x + (_zVelocity * std::tan(sideways) - v.x) * f, v.y + (yVelocityTarget - v.y) * f, v.z};
    _ball->setVelocity(fromAim(KickModel::holdForward(steered, _zVelocity)));
}

DataShootAI ShootAI::heightsAt(float distance) const {
    for (std::size_t i = 0; i + 1 < dataShootAI.size(); ++i) {
        const DataShootAI& a = dataShootAI[i];
        const DataShootAI& b = dataShootAI[i + 1];
        if (distance > b._distance) continue;
        const float t = clamp01((distance - a._distance) / (b._distance - a._distance));
        return {distance,
                lerp(a._yMid_Min, b._yMid_Min, t),
                lerp(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min, t),
                lerp(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min, t),
                lerp(a._yMid_Max, b._yMid_Max, t),
                lerp(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max, t),
                lerp(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max, t)};
    }
    return dataShootAI.back();
}

std::vector<glm::vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty,
                                           glm::vec3 ballPostion) {
    engine::Random& random = world().random();
    if (direction == Direction::Both) direction = toss(random) == 0 ? Direction::Left : Direction::Right;

    // Heights by distance.
    const float distance = std::sqrt(ballPostion.x * ballPostion.x + ballPostion.z * ballPostion.z);
    const DataShootAI h = heightsAt(distance);
    float yMid = random.range(h._yMid_Min, h._yMid_Max);
    // A high middle point goes with a low end point: the shot rises and dips.
    const float u = std::min(std::abs((yMid - h._yMid_Min) / (h._yMid_Max - h._yMid_Min)), 1.0f);
    const float yEndMin = lerp(h._yEnd_Min_When_Mid_Min, h._yEnd_Min_When_Mid_Max, u);
    const float yEndMax = lerp(h._yEnd_Max_When_Mid_Min, h._yEnd_Max_When_Mid_Max, u);
    float yEndPoint = random.range(yEndMin, yEndMax);

    // Higher difficulty pushes the end point toward the post.
    const float k = 3.3f * clamp01(difficulty);
    const float xEnd = direction == Direction::Right ? random.range(k, 3.45f) : random.range(-3.45f, -k);

    // Only the limit on the end point's side shrinks, the more the farther out the end point lies.
    const float depth = std::abs(ballPostion.z);
    if (depth > 32.0f) {
        _maxLeft = -3.5f;
        _maxRight = 3.5f;
    } else {
        const float e = _animationCurve.empty() ? 0.0f : _animationCurve.sample((depth - 16.5f) / 15.5f);
        const float c = 3.5f * clamp01(e);
        _maxRight = lerp(3.5f, c, clamp01(xEnd / 3.4f));
        _maxLeft = lerp(-3.5f, -c, clamp01(-xEnd / 3.4f));
    }

    const float g = 0.95f * clamp01(curveLevel);
    const float left = random.range(_maxLeft, g * _maxLeft);
    const float right = random.range(g * _maxRight, _maxRight);
    const float xOffset = toss(random) == 0 ? left : right;
    EventChangeCurveRange.raise(xOffset);

    float zMid = ballPostion.z < -22.0f ? ballPostion.z + 11.0f : ballPostion.z * 0.5f;
    // The table shapes kicks over a wall; a free shot with the scene's wall down takes any height.
    const Wall* wall = Wall::share.get();
    if (wall && !wall->IsWall()) {
        yEndPoint = random.range(0.145f, 2.8f);
        yMid = random.range(0.145f, 4.3f);
        zMid = ballPostion.z * 0.5f;
    }

    const std::array<glm::vec3, 3> controls{
        glm::vec3(xEnd, yEndPoint, 0.0f), glm::vec3((ballPostion.x + xEnd) * 0.5f + xOffset, yMid, zMid), ballPostion};
    engine::EaseFunction ease = engine::easeFunction(static_cast<int>(easeType));
    if (!ease) ease = engine::easeLinear;

    const glm::vec3 entry = findPointInPathAtZ(ease, controls, 10, -3.0f);
    _debugPath = EasedBezier::sample(ease, controls, 10);
    std::vector<glm::vec3> path{entry};
    for (glm::vec3 p : _debugPath)
        if (p.z < -_ballControlLimit) path.push_back(p);
    // The last sample is the ball's own spot.
    path.pop_back();
    return path;
}

glm::vec3 ShootAI::findPointInPathAtZ(engine::EaseFunction ease, std::span<const glm::vec3> points, int slide,
                                      float z) {
    const std::vector<glm::vec3> samples = EasedBezier::sample(ease, points, slide);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].z >= z) continue;
        const glm::vec3 a = samples[i];
        if (i == 0) return a;
        const glm::vec3 b = samples[i - 1];
        const float s = clamp01((z - a.z) / (b.z - a.z));
        return a + (b - a) * s;
    }
    return glm::vec3(0.0f);
}

} // namespace game
