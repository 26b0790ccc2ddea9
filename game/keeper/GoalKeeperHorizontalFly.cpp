#include "game/keeper/GoalKeeperHorizontalFly.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
bool isStanding(std::string_view state) {
    return state == "idle" || state == "move left" || state == "move right";
}
} // namespace

void GoalKeeperHorizontalFly::onSetUp() {
    share = this;
    _isShoot = false;
    _cachedTrans = &sceneObject();
}

void GoalKeeperHorizontalFly::onStart() {
    startRoutine(startUp());
}

engine::Routine GoalKeeperHorizontalFly::startUp() {
    _goalKeeper = sceneObject().getComponent<GoalKeeper>();
    _animator = sceneObject().getComponent<engine::Animator>();
    setFlyDistance(0.5f);
    moments::Shoot::EventShoot.add<&GoalKeeperHorizontalFly::eventShoot>(this);
    moments::GoalDetermine::EventFinishShoot.add<&GoalKeeperHorizontalFly::finishShoot>(this);
    co_await engine::endOfFrame();
    // Applies the remembered level. Scene controllers that pick a starting level at the end of
    // the first frame are built after the keeper, so their routines resume after this one.
    IsAIControl(true);
}

void GoalKeeperHorizontalFly::onDestroyed() {
    moments::Shoot::EventShoot.remove<&GoalKeeperHorizontalFly::eventShoot>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&GoalKeeperHorizontalFly::finishShoot>(this);
}

bool GoalKeeperHorizontalFly::IsAIControl() const {
    return GoalKeeperLevel::share->isAIControl();
}

void GoalKeeperHorizontalFly::IsAIControl(bool value) {
    GoalKeeperLevel::share->setAIControl(value);
}

void GoalKeeperHorizontalFly::setMove(int move) {
    _animator->setInteger("move", move);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
    setMove(-1);
}
void GoalKeeperHorizontalFly::MoveGKToRight() {
    setMove(1);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance.raise(distance * 0.25f);
}

float GoalKeeperHorizontalFly::nearReach(bool left) const {
    const GoalKeeperClone& clone = *GoalKeeperClone::share;
    return left ? clone.nearDistanceLeft() : clone.nearDistanceRight();
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    const float tx = _goalKeeper->divePoint().x;
    const float kx = _cachedTrans->position().x;
    _sign = tx - kx >= 0.0f ? 1.0f : -1.0f;
    const float near = nearReach(_goalKeeper->direction() != 0.0f);
    const float d = std::abs(tx - kx);
    const float reach = near + _deltaDistance;
    if (IsAIControl()) {
        setMove(0);
        // Walk toward the target while it lies beyond the reach a short slide gives.
        if (d > reach - 0.7f * _deltaDistance) setMove(static_cast<int>(-_sign));
    }
    // Negative when the target is nearer than the hand's own reach: the body then moves away.
    deltaX = std::min(d, reach) - near;
    beginX = kx;
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2.0f * deltaX;
}

void GoalKeeperHorizontalFly::aimSlide() {
    const float tx = _goalKeeper->divePoint().x;
    // The side is the dive's: a target that drifts across the keeper's start is not chased.
    const float d = std::max(0.0f, (tx - beginX) * _sign);
    const float near = nearReach(_sign > 0.0f);
    // Only toward the ball: where the dive's reach is longer than needed the arms bend in. A body
    // sliding away widens the dive ("distance" is measured from where the body is), which wants
    // a longer slide away, and so on.
    deltaX = std::max(0.0f, std::min(d, near + _deltaDistance) - near);
    endX = _goalKeeper->insideGoalMouth(beginX + deltaX * _sign);
    _postSaveMoveSpeed = 2.0f * deltaX;
}

void GoalKeeperHorizontalFly::beginSlide() {
    beginX = _cachedTrans->position().x;
    _sign = _goalKeeper->divePoint().x - beginX >= 0.0f ? 1.0f : -1.0f;
    aimSlide();
    _slideAimed = true;
}

void GoalKeeperHorizontalFly::onFrame() {
    const std::string_view state = _animator->currentStateName();
    const bool aiControl = IsAIControl();
    if (_isShoot) {
        if (isStanding(state)) {
            calculateFlyingDistance();
        } else if (state == "save") {
            // The dive may begin in the physics step right after the kick, before a frame has
            // seen where the ball goes: its slide is aimed from the live target now, and follows
            // the target (and the clone's reach for it) until the ball meets the keeper.
            if (!_slideAimed) {
                beginSlide();
            } else if (!_goalKeeper->ballTouched()) {
                aimSlide();
            }
            const float a = std::clamp(_curve.evaluate(_animator->currentNormalizedTime()), 0.0f, 1.0f);
            glm::vec3 p = _cachedTrans->position();
            p.x = beginX + (endX - beginX) * a;
            _cachedTrans->setPosition(p);
            isSaving = true;
            justFinishSaving = false;
        } else {
            isSaving = false;
        }
        // A dive left for a standing state is not an end; the drift starts only when the dive
        // gives way to the recovery.
        if (previousIsSaving && !isSaving) justFinishSaving = true;
        previousIsSaving = isSaving;
    } else if (aiControl && _animator->enabled()) {
        setMove(0);
    }
    if (justFinishSaving) moveAfterSave();
    if (!aiControl && isStanding(state) && world().input().touchCount() == 0 && _animator->enabled()) setMove(0);
}

void GoalKeeperHorizontalFly::moveAfterSave() {
    const float step = world().time().deltaTime();
    _postSaveMoveDurationDeltaTime += step;
    if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
        _postSaveMoveDurationDeltaTime = 0.0f;
        justFinishSaving = false;
        _isShoot = false;
    }
    glm::vec3 p = _cachedTrans->position();
    p.x = _goalKeeper->insideGoalMouth(p.x + step * _postSaveMoveSpeed * _sign);
    _cachedTrans->setPosition(p);
}

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0.0f;
    justFinishSaving = false;
    _isShoot = false;
    _slideAimed = false;
}

void GoalKeeperHorizontalFly::eventShoot() {
    _isShoot = true;
    _slideAimed = false;
}

} // namespace game
