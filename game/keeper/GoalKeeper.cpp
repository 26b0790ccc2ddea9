#include "game/keeper/GoalKeeper.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermine.hpp"
#include "game/moments/Shoot.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {

namespace {

// Below this a length or depth is treated as none, so degenerate ball spots cannot divide by 0.
constexpr float kTiny = 1e-6f;

bool isStanding(std::string_view state) {
    return state == "idle" || state == "move left" || state == "move right";
}
bool isSaving(std::string_view state) {
    return state == "save" || state == "save center";
}

glm::vec2 ground(glm::vec3 p) {
    return {p.x, p.z};
}

} // namespace

GoalKeeper::GoalKeeper() {
    exposeMethod("onAnimEnd_Idle", [this] { onAnimEnd_Idle(); });
}

void GoalKeeper::onSetUp() {
    share = this;
    _cachedTrans = &sceneObject();
    _animator = sceneObject().getComponent<engine::Animator>();
}

void GoalKeeper::onStart() {
    moments::Shoot::EventShoot.add<&GoalKeeper::eventShootBegin>(this);
    moments::GoalDetermine::EventFinishShoot.add<&GoalKeeper::eventShootFinish>(this);
    _ballTarget = Shoot::share->_ballTarget;
    _animatorSave = GoalKeeperClone::share->animator();
    _ball = &Shoot::share->sceneObject();
    _ballBody = _ball->getComponent<engine::RigidBody>();
    _isShootEnd = true;
}

void GoalKeeper::onDestroyed() {
    moments::Shoot::EventShoot.remove<&GoalKeeper::eventShootBegin>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&GoalKeeper::eventShootFinish>(this);
}

void GoalKeeper::eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
}

void GoalKeeper::eventShootFinish(bool, Area) {
    _isShootEnd = true;
}

void GoalKeeper::onPhysicsStep() {
    if (_isShootEnd) return;
    updateFrame = true;
    if (isEvaluateTarget) evaluateTarget();
    if (updateParams && _ballBody->position().z < 0.0f) updateParamToAnimator();
    if (!_isJumped) checkJump();
}

namespace {
// Where v lies between lo and hi, clamped to [0, 1]; 0 for a range scene data left empty or
// upside down, rather than a division by zero.
float unitRange(float v, float lo, float hi) {
    if (!(hi > lo)) return 0.0f;
    return (std::clamp(v, lo, hi) - lo) / (hi - lo);
}
} // namespace

void GoalKeeper::evaluateTarget() {
    const glm::vec3 target = _ballTarget->position();
    const float dx = target.x - _cachedTrans->position().x;
    _distance = unitRange(std::abs(dx), _minDistance, _maxDistance);
    // The side saturates at the small bound: beyond it only one hand reaches.
    _direction = unitRange(dx, -_minDistance, _minDistance);
    _height = unitRange(target.y, _minHeight, _maxHeight);
}

void GoalKeeper::updateParamToAnimator() {
    if (!_animator->enabled()) return;
    engine::Animator& clone = *_animatorSave;
    if (_updateDirection) {
        _animator->setFloat("direction", _direction);
        clone.setFloat("direction", _direction);
    }
    _animator->setFloat("distance", _distance);
    clone.setFloat("distance", _distance);
    // Once the ball has touched the keeper or a post, the dive's height stays where it was.
    if (_isTouchedTheBall == 1) {
        _animator->setFloat("height", _height);
        clone.setFloat("height", _height);
    }
}

void GoalKeeper::checkJump() {
    _jumpDuration = _animatorSave->currentStateLength() * _delayFactor;
    _speedBall = _ballBody->velocity().z;
    if (!(_speedBall > 0.0f)) return;
    _timeLeftForBallToReachEndPoint = (_ballTarget->position().z - _ballBody->position().z) / _speedBall;
    if (_timeLeftForBallToReachEndPoint < 0.0f || _timeLeftForBallToReachEndPoint > _jumpDuration) return;
    _isJumped = true;
    _startTime = (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
    doJump(_startTime);
}

void GoalKeeper::doJump(float startTime) {
    _animator->play(_distance < 0.1f ? "save center" : "save", startTime);
}

void GoalKeeper::onFrame() {
    const std::string_view state = _animator->currentStateName();
    if (isStanding(state)) {
        updateParams = true;
        _updateDirection = true;
    } else if (isSaving(state)) {
        // The side is kept for the whole dive; reach and height go on following the ball.
        updateParams = true;
        _updateDirection = false;
    } else {
        updateParams = false;
        _updateDirection = false;
    }
}

float GoalKeeper::GetHitWeight(const Curve& curve) const {
    if (!isSaving(_animator->currentStateName())) return 0.0f;
    const glm::vec3 target = _ballTarget->position();
    if (target.y >= 2.5f) return 0.0f;
    const float depth = std::abs(target.z - _ball->position().z);
    return curve.evaluate(_animator->currentNormalizedTime()) * static_cast<float>(_isTouchedTheBall) *
           distanceWeight.evaluate(depth);
}

void GoalKeeper::onIkPass(int) {
    hitWeight = GetHitWeight(orrinFreeHitWeight);
    const glm::vec3 target = _ballTarget->position();
    _animator->setIkPosition(engine::IkGoal::LeftHand, target);
    _animator->setIkPosition(engine::IkGoal::RightHand, target);
    const float reach = hitWeight * _weight;
    _animator->setIkPositionWeight(engine::IkGoal::LeftHand, 2.0f * _direction * reach);
    _animator->setIkPositionWeight(engine::IkGoal::RightHand, 2.0f * (1.0f - _direction) * reach);
}

void GoalKeeper::onAfterFrame() {
    if (!updateFrame) return;
    updateFrame = false;
    hitWeight = GetHitWeight(orrinFreeHitWeight);
}

void GoalKeeper::onCollision(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("Ball")) return;
    _isTouchedTheBall = 0;
    if (!_isShootEnd) EventBallHitGK.raise();
}

void GoalKeeper::placeGK() {
    const glm::vec3 ball = Shoot::share->ballObject()->position();
    const glm::vec3 left = _poleLeft->position();
    const glm::vec3 right = _poleRight->position();
    const glm::vec2 b = ground(ball);
    const float toLeft = glm::length(b - ground(left));
    const float toRight = glm::length(b - ground(right));
    // F splits the line between the posts in the ratio of the ball's distances to them, which
    // puts it on the bisector of the angle the posts make at the ball.
    const glm::vec2 f =
        toLeft < kTiny ? ground(left) : (ground(right) + (toRight / toLeft) * ground(left)) / (1.0f + toRight / toLeft);
    const float depth = f.y - b.y;
    const float t = std::abs(depth) < kTiny ? 0.0f : std::clamp((_goalKeeperZ - b.y) / depth, 0.0f, 1.0f);
    _cachedTrans->setPosition({b.x + (f.x - b.x) * t, 0.0f, b.y + depth * t});
}

engine::Animator* GoalKeeper::animator() const {
    return _animator.get();
}

void GoalKeeper::reset() {
    _isTouchedTheBall = 1;
    _isJumped = true;
    _animator->play("idle");
    if (enabled()) placeGK();
}

} // namespace game
