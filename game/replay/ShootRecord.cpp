#include "game/replay/ShootRecord.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/kick/Shoot.hpp"
#include "game/replay/GoalKeeperRecord.hpp"

namespace game {

void ShootRecord::onSetUp() {
    share = this;
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    // Room for a whole flight from the start, so that capturing one allocates nothing.
    ballRecordPosRot.reserve(GoalKeeperRecord::kReservedFrames);
    ballRecordSpeed.reserve(GoalKeeperRecord::kReservedFrames);
}

void ShootRecord::onStart() {
    moments::Shoot::EventShoot.add<&ShootRecord::OnShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&ShootRecord::OnPreparedNextTurn>(this);
}

void ShootRecord::onDestroyed() {
    moments::Shoot::EventShoot.remove<&ShootRecord::OnShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&ShootRecord::OnPreparedNextTurn>(this);
}

void ShootRecord::OnShoot() {
    // A live kick takes the ball back from a replay still running.
    shouldReplay(false);
    _index = 0;
    posBallReplay = Shoot::share->ballBody()->position();
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    shouldCapture = true;
}

void ShootRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    shouldReplay(false);
    _index = 0;
    _ballNearLimit = -0.5f * Shoot::share->_ballControlLimit;
}

void ShootRecord::onAfterFrame() {
    if (shouldCapture) capture();
}

void ShootRecord::capture() {
    const engine::SceneObject& ball = *Shoot::share->ballObject();
    const engine::RigidBody& body = *Shoot::share->ballBody();
    ballRecordPosRot.push_back({ball.position(), ball.eulerAngles()});
    ballRecordSpeed.push_back({body.velocity(), body.angularVelocity()});
    if (ball.position().z >= _ballNearLimit && !fullRecord) shouldCapture = false;
}

void ShootRecord::shouldReplay(bool value) {
    _shouldReplay = value;
    holdBall(value && !ballRecordPosRot.empty());
}

void ShootRecord::onFrame() {
    if (_shouldReplay && static_cast<std::size_t>(_index) < ballRecordPosRot.size()) replayFrame();
}

void ShootRecord::replayFrame() {
    const BallDataRecord& r = ballRecordPosRot[static_cast<std::size_t>(_index)];
    ++_index;
    engine::SceneObject& ball = *Shoot::share->ballObject();
    ball.setPosition(r.speed);
    ball.setEulerAngles(r.angularSpeed);
    if (static_cast<std::size_t>(_index) < ballRecordPosRot.size()) return;
    // The last captured frame: from here on the physics moves the ball.
    holdBall(false);
    engine::RigidBody& body = *Shoot::share->ballBody();
    const BallDataRecord& motion = ballRecordSpeed[static_cast<std::size_t>(_index - 1)];
    body.setVelocity(motion.speed);
    body.setAngularVelocity(motion.angularSpeed);
    _shouldReplay = false;
    _index = 0;
}

void ShootRecord::holdBall(bool held) {
    if (held == _ballHeld) return;
    _ballHeld = held;
    // Kinematic while it replays: it follows its recorded places and touches nothing on the way.
    // Let go, it keeps the motion it has.
    engine::RigidBody& body = *Shoot::share->ballBody();
    const glm::vec3 velocity = body.velocity();
    const glm::vec3 spin = body.angularVelocity();
    body.setKinematic(held);
    if (held) return;
    body.setVelocity(velocity);
    body.setAngularVelocity(spin);
}

} // namespace game
