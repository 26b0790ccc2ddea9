#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/keeper/ArmSystem.hpp"
#include "game/replay/BoneData.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

// Records the keeper from every launch to the next new turn, and plays the last recording back:
// the animation through the animator's own recording, and per frame the keeper's position, both
// arms' bones and the frame time. The replay moves on one recorded frame per shown frame and
// ends when the recorded frame times add up to the recording's length.
class GoalKeeperRecord : public engine::Component {
public:
    inline static engine::WorldSlot<GoalKeeperRecord> share;

    // Frames the lists hold before they first grow: ten seconds at 60 frames a second.
    static constexpr std::size_t kReservedFrames = 600;

    bool shouldCapture = false;
    bool shouldReplay = false;
    // Taken from the keeper when this starts.
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::SceneObject> _keeper;
    ArmSystem armLeft;
    ArmSystem armRight;

    // One entry per captured frame in each, the same index for the same frame.
    std::vector<glm::vec3> positionGK;
    std::vector<BoneData> boneLeftRecord;
    std::vector<BoneData> boneRightRecord;
    std::vector<float> _deltaTimeRecord;
    float _timer = 0.0f;
    int _index = 0;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

    void OnShoot();
    void OnPreparedNextTurn();
    void Replay();
    void StopReplay();

    // Sets the three bones' local rotations from the entry (not their positions).
    static void ApplyBoneRecordedData(const ArmSystem& arm, const BoneData& boneData);

private:
    void capture();
    void DoReplay();
    engine::Routine resetController();

    bool _resettingController = false;
};

} // namespace game
