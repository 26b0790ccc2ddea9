#include "game/keeper/GoalKeeper.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/PoleMoments.hpp"
#include "game/moments/ShootMoments.hpp"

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
    moments::Pole::EventBallHitPole.add<&GoalKeeper::freezeDiveHeight>(this);
    _ballTarget = Shoot::share->_ballTarget;
    _animatorSave = GoalKeeperClone::share->animator();
    _ball = &Shoot::share->sceneObject();
    _ballBody = _ball->getComponent<engine::RigidBody>();
    _isShootEnd = true;
}

void GoalKeeper::onDestroyed() {
    moments::Shoot::EventShoot.remove<&GoalKeeper::eventShootBegin>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&GoalKeeper::eventShootFinish>(this);
    moments::Pole::EventBallHitPole.remove<&GoalKeeper::freezeDiveHeight>(this);
}

void GoalKeeper::eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
    _reachHeld.reset();
    _toldAim.reset();
}

void GoalKeeper::eventShootFinish(bool, Area) {
    _isShootEnd = true;
}

void GoalKeeper::onPhysicsStep() {
    _ballVelocityBeforeStep = _ballBody->velocity();
    if (_isShootEnd) return;
    updateFrame = true;
    if (isEvaluateTarget) evaluateTarget();
    if (updateParams && _ballBody->position().z < 0.0f) updateParamToAnimator();
    if (!_isJumped && (_toldAim || !divesWhenTold())) checkJump();
}

bool GoalKeeper::divesWhenTold() const {
    const GoalKeeperLevel* levels = GoalKeeperLevel::share.get();
    return levels && levels->playerKeeps() && !world().service<engine::Pacing>().classic;
}

glm::vec3 GoalKeeper::divePoint() const {
    const glm::vec3 target = _ballTarget->position();
    if (!_toldAim) return target;
    // A committed dive still stretches for the ball it sees, as far as an arm reaches from the
    // told point and no farther: a dive the wrong way stays the wrong way.
    const glm::vec2 off{target.x - _toldAim->x, target.y - _toldAim->y};
    const float length = glm::length(off);
    const glm::vec2 step = length > kToldHandsReach ? off * (kToldHandsReach / length) : off;
    return {_toldAim->x + step.x, std::max(0.0f, _toldAim->y + step.y), _toldAim->z};
}

bool GoalKeeper::diveAt(glm::vec3 aim) {
    if (!enabled() || !divesWhenTold() || _isShootEnd || _isJumped || _toldAim) return false;
    if (!std::isfinite(aim.x) || !std::isfinite(aim.y)) return false;
    // On the goal plane, where the ball's target lies.
    _toldAim = glm::vec3{aim.x, std::max(0.0f, aim.y), _ballTarget->position().z};
    evaluateTarget();
    updateParamToAnimator();
    // The side and height are the player's; when to go is the dive's own, as for any keeper: at
    // once if the ball is already nearer than the dive is long, which makes a late dive late.
    checkJump();
    return true;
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
    const glm::vec3 target = divePoint();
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
    // A told dive starts from its beginning: the player's timing is not made up for.
    _startTime = _toldAim ? 0.0f : (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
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

float GoalKeeper::reachAfterTouch() const {
    if (_isTouchedTheBall == 1) return 1.0f;
    const auto since = static_cast<float>(world().time().time() - _touchTime);
    return std::clamp(1.0f - since / kReachFade, 0.0f, 1.0f);
}

float GoalKeeper::GetHitWeight(const Curve& curve) const {
    if (!isSaving(_animator->currentStateName())) return 0.0f;
    const glm::vec3 target = _ballTarget->position();
    if (target.y >= 2.5f) return 0.0f;
    const float depth = std::abs(target.z - _ball->position().z);
    return curve.evaluate(_animator->currentNormalizedTime()) * reachAfterTouch() * distanceWeight.evaluate(depth);
}

std::optional<glm::vec3> GoalKeeper::reachPoint() const {
    const glm::vec3 target = _ballTarget->position();
    const glm::vec3 ball = _ball->position();
    // The target is where the ball's straight path crosses the goal line, behind the keeper; the
    // hands meet it on the same path where it passes in front of him. Once the ball is there or
    // beyond, or the kick is over, there is nothing new to reach for.
    const float meetZ = _cachedTrans->position().z - kReachAhead;
    const float depth = target.z - ball.z;
    if (_isShootEnd || depth < kTiny || ball.z >= meetZ) return std::nullopt;
    return ball + (target - ball) * ((meetZ - ball.z) / depth);
}

void GoalKeeper::onIkPass(int) {
    hitWeight = GetHitWeight(orrinFreeHitWeight);
    // After a touch, or once the ball is past, the hands stay where they last reached for it.
    if (_isTouchedTheBall == 1)
        if (const auto point = reachPoint()) _reachHeld = *point;
    glm::vec3 goal = _reachHeld.value_or(_ballTarget->position());
    // A told dive's gloves stay on its side: a ball out of their stretch is not reached for.
    if (_toldAim && glm::length(glm::vec2{goal.x - _toldAim->x, goal.y - _toldAim->y}) > kToldHandsReach)
        goal = *_toldAim;
    _animator->setIkPosition(engine::IkGoal::LeftHand, goal);
    _animator->setIkPosition(engine::IkGoal::RightHand, goal);
    const float reach = _reachHeld ? hitWeight * _weight * _handReach : 0.0f;
    _animator->setIkPositionWeight(engine::IkGoal::LeftHand, 2.0f * _direction * reach);
    _animator->setIkPositionWeight(engine::IkGoal::RightHand, 2.0f * (1.0f - _direction) * reach);
}

void GoalKeeper::onAfterFrame() {
    if (!updateFrame) return;
    updateFrame = false;
    hitWeight = GetHitWeight(orrinFreeHitWeight);
}

void GoalKeeper::freezeDiveHeight() {
    if (_isTouchedTheBall == 0) return;
    _isTouchedTheBall = 0;
    _touchTime = world().time().time();
}

void GoalKeeper::onCollision(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("Ball")) return;
    freezeDiveHeight();
    if (!_isShootEnd) EventBallHitGK.raise();
}

glm::vec3 GoalKeeper::towardGoal() const {
    // The keeper faces the kicker: his back is toward the goal.
    return -_cachedTrans->forward();
}

void GoalKeeper::keepOut() {
    glm::vec3 v = _ballBody->velocity();
    const float along = glm::dot(v, towardGoal());
    if (along > 0.0f) v -= (1.0f + kBodyRebound) * along * towardGoal();
    _ballBody->setVelocity(noFasterThanItCame(v));
}

void GoalKeeper::deflect() {
    glm::vec3 v = _ballBody->velocity();
    const float came = std::max(0.0f, glm::dot(_ballVelocityBeforeStep, towardGoal()));
    const float along = glm::dot(v, towardGoal());
    if (along > came) v -= (along - came) * towardGoal();
    _ballBody->setVelocity(noFasterThanItCame(v));
}

glm::vec3 GoalKeeper::noFasterThanItCame(glm::vec3 v) const {
    const float came = glm::length(_ballVelocityBeforeStep);
    const float speed = glm::length(v);
    return speed > came && speed > kTiny ? v * (came / speed) : v;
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
    // A ball on or behind the keeper's line (in the net after a goal) has no angle to cover: the
    // keeper goes back to the middle of his line.
    if (b.y >= _goalKeeperZ || std::abs(depth) < kTiny) {
        _cachedTrans->setPosition({insideGoalMouth(0.5f * (left.x + right.x)), 0.0f, _goalKeeperZ});
        return;
    }
    const float t = std::clamp((_goalKeeperZ - b.y) / depth, 0.0f, 1.0f);
    _cachedTrans->setPosition({insideGoalMouth(b.x + (f.x - b.x) * t), 0.0f, b.y + depth * t});
}

float GoalKeeper::insideGoalMouth(float x) const {
    const float a = _poleLeft->position().x;
    const float b = _poleRight->position().x;
    const float low = std::min(a, b) + kHalfBody;
    const float high = std::max(a, b) - kHalfBody;
    // A goal narrower than the keeper: he stands in its middle.
    if (low > high) return 0.5f * (a + b);
    return std::clamp(x, low, high);
}

engine::Animator* GoalKeeper::animator() const {
    return _animator.get();
}

void GoalKeeper::reset() {
    _isTouchedTheBall = 1;
    _reachHeld.reset();
    _toldAim.reset();
    _isJumped = true;
    _animator->play("idle");
    if (enabled()) placeGK();
}

} // namespace game
