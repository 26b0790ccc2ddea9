#include "game/replay/GoalKeeperRecord.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/replay/RecordTime.hpp"

namespace game {

void GoalKeeperRecord::onSetUp() {
    share = this;
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    // Room for the usual kick from the start, so that capturing one allocates nothing.
    positionGK.reserve(kReservedFrames);
    boneLeftRecord.reserve(kReservedFrames);
    boneRightRecord.reserve(kReservedFrames);
    _deltaTimeRecord.reserve(kReservedFrames);
}

void GoalKeeperRecord::onStart() {
    const GoalKeeper& keeper = *GoalKeeper::share;
    _animator = keeper.animator();
    _keeper = &keeper.sceneObject();
    armLeft = keeper.armLeft;
    armRight = keeper.armRight;
    moments::Shoot::EventShoot.add<&GoalKeeperRecord::OnShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&GoalKeeperRecord::OnPreparedNextTurn>(this);
}

void GoalKeeperRecord::onDestroyed() {
    moments::Shoot::EventShoot.remove<&GoalKeeperRecord::OnShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&GoalKeeperRecord::OnPreparedNextTurn>(this);
}

void GoalKeeperRecord::OnShoot() {
    shouldCapture = true;
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    _animator->startRecording(kReservedFrames);
    engine::Log::info("Start Record time : " + recordTime(_animator->recorderStartTime()));
}

void GoalKeeperRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    _animator->stopRecording();
    engine::Log::info("End Record time : " + recordTime(_animator->recorderStopTime()));
    StopReplay();
}

void GoalKeeperRecord::onAfterFrame() {
    if (shouldCapture) capture();
    if (shouldReplay) DoReplay();
}

void GoalKeeperRecord::capture() {
    positionGK.push_back(_keeper->position());
    boneLeftRecord.emplace_back(armLeft);
    boneRightRecord.emplace_back(armRight);
    _deltaTimeRecord.push_back(world().time().deltaTime());
}

void GoalKeeperRecord::Replay() {
    GoalKeeperLevel::share->setReplaying(true);
    _animator->startPlayback();
    shouldReplay = true;
    _timer = 0.0f;
    _index = 0;
}

void GoalKeeperRecord::DoReplay() {
    _animator->setPlaybackTime(_timer);
    const auto i = static_cast<std::size_t>(_index);
    if (i < positionGK.size()) _keeper->setPosition(positionGK[i]);
    if (i < boneLeftRecord.size()) ApplyBoneRecordedData(armLeft, boneLeftRecord[i]);
    if (i < boneRightRecord.size()) ApplyBoneRecordedData(armRight, boneRightRecord[i]);
    if (i < _deltaTimeRecord.size()) _timer += _deltaTimeRecord[i];
    ++_index;
    const float stop = _animator->recorderStopTime();
    if (_timer >= stop) {
        _timer = stop;
        StopReplay();
    }
}

void GoalKeeperRecord::ApplyBoneRecordedData(const ArmSystem& arm, const BoneData& boneData) {
    if (engine::SceneObject* bone = arm.bone1.get()) bone->setLocalRotation(boneData.bone1.rot);
    if (engine::SceneObject* bone = arm.bone2.get()) bone->setLocalRotation(boneData.bone2.rot);
    if (engine::SceneObject* bone = arm.bone3.get()) bone->setLocalRotation(boneData.bone3.rot);
}

void GoalKeeperRecord::StopReplay() {
    // Gives back only what a replay took: the keeper's mode has one owner, and a controller
    // reset with nothing played back would only hold the keeper still for a frame.
    const bool replayed = shouldReplay || _animator->isInPlayback();
    _animator->stopPlayback();
    shouldReplay = false;
    if (!replayed) return;
    GoalKeeperLevel::share->setReplaying(false);
    // One reset at a time: a second stop within its two frames is covered by the one running.
    if (!_resettingController) startRoutine(resetController());
}

engine::Routine GoalKeeperRecord::resetController() {
    _resettingController = true;
    // Off for a frame and on again: the animator starts over in its default state.
    co_await engine::endOfFrame();
    _animator->setEnabled(false);
    co_await engine::endOfFrame();
    _animator->setEnabled(true);
    _resettingController = false;
}

} // namespace game
