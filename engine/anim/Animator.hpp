#pragma once

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorStateMachine.hpp"
#include "engine/anim/BoneBinding.hpp"
#include "engine/anim/IkGoal.hpp"
#include "engine/anim/PoseAccumulator.hpp"
#include "engine/anim/PoseRecording.hpp"
#include "engine/anim/TwoBoneIkChain.hpp"
#include "engine/core/Component.hpp"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Plays a controller on the skeleton below its object (bones are child scene objects found by
// path). Once per frame the animation system advances it: the state machine moves on and takes
// transitions, the pose is sampled and written to the bones, the root's motion for the frame is
// handed to the object's components through onRootMotion() (never applied by the animator), the
// components' onIkPass(0) sets hand goals, two-bone IK bends the arms, a running recording
// captures the pose, and the animation events crossed during the frame are sent to the object.
//
// A zero step (time scale 0) does nothing at all. Disabled, it does nothing; enabled again it
// starts over in the default state at time 0 (parameters keep their values).
class Animator : public Component {
public:
    // Replacing the controller keeps the values of parameters present in both and starts the
    // new one in its default state. Null stops all animation.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return machine_.controller(); }

    // Unknown names (or the wrong kind) are logged as warnings and change nothing; getters then
    // return 0.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Jumps to a state at a normalized time, cancelling any crossfade; it is posed at the next
    // advance. False (with a warning) when there is no such state.
    bool play(std::string_view state, float normalizedTime = 0.0f);

    // The current state: while crossfading, the one being left. Empty without a controller.
    std::string_view currentStateName() const;
    bool isCurrentState(std::string_view name) const;
    // Seconds the state lasts at its own and the animator's speed; a blend tree's follows its
    // parameters. A stopped state reports its length at speed 1.
    float currentStateLength() const;
    // Counts loops in its whole part; a non-looping state keeps counting past 1 (holding its
    // last pose).
    float currentNormalizedTime() const;
    bool isInTransition() const { return machine_.nextState() >= 0; }
    std::string_view nextStateName() const;

    // Multiplies every state's speed; negative values count as 0.
    float speed() const { return speed_; }
    void setSpeed(float speed);

    // The arm whose hand a goal moves; the bones must form a chain (logged as an error otherwise).
    void setIkChain(IkGoal goal, SceneObject& upperArm, SceneObject& forearm, SceneObject& hand);
    // Goals hold for one IK pass: set them in onIkPass (or before the frame's advance); after the
    // pass the weights return to 0. Weights are clamped to [0, 1]; positions are world positions.
    void setIkPosition(IkGoal goal, glm::vec3 worldPosition);
    void setIkPositionWeight(IkGoal goal, float weight);
    glm::vec3 getIkPosition(IkGoal goal) const;
    float getIkPositionWeight(IkGoal goal) const;

    // The root's motion over the last advance: position in world space (the clip's root curve
    // turned by the object's rotation) and rotation about +y.
    glm::vec3 deltaPosition() const { return deltaPosition_; }
    glm::quat deltaRotation() const { return deltaRotation_; }

    // Recording captures the final pose of every bone of the controller and of the IK chains at
    // each advance, with no frame limit; times are seconds from the first captured frame, on
    // the clock of the frame steps. The start time is 0 and the stop time that of the last
    // captured frame (0 before the first); both are -1 until a recording is started. Room for
    // `reservedFrames` frames is made at the start, so that capturing them allocates nothing.
    void startRecording(std::size_t reservedFrames = 0);
    void stopRecording();
    bool isRecording() const { return recording_; }
    float recorderStartTime() const { return recorder_.startTime(); }
    float recorderStopTime() const { return recorder_.stopTime(); }

    // In playback the animator does not advance (no states, events, root motion or IK): the
    // skeleton shows the recording at the playback time, which starts at the recording's start.
    // Starting playback ends a running recording.
    void startPlayback();
    // Clamped to the recording's times; poses the skeleton at once.
    void setPlaybackTime(float time);
    float playbackTime() const { return playbackTime_; }
    void stopPlayback();
    bool isInPlayback() const { return inPlayback_; }

    // One frame, called by the animation system with the frame's game-time step.
    void advance(float step);

    void onSetUp() override;
    void onEnabled() override;

private:
    struct IkTarget {
        TwoBoneIkChain chain;
        glm::vec3 position{0.0f};
        float weight = 0.0f;
    };

    void bindIfNeeded();
    void samplePose(std::span<const AnimatorStateMachine::ActivePlayback> active);
    void writePose();
    void runHooks(bool rootMotion);
    void solveIk();
    void fireEvents(std::span<const AnimatorStateMachine::ActivePlayback> active, const AnimatorController& played);
    const AnimatorController::State* currentState() const;

    AnimatorStateMachine machine_;
    BoneBinding binding_;
    PoseAccumulator pose_;
    std::array<std::vector<float>, AnimatorStateMachine::kMaxActive> clipWeights_;
    std::array<IkTarget, kIkGoalCount> ik_;
    PoseRecording recorder_;
    glm::vec3 deltaPosition_{0.0f};
    glm::quat deltaRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float speed_ = 1.0f;
    float playbackTime_ = 0.0f;
    bool bindingDirty_ = true;
    bool recording_ = false;
    bool inPlayback_ = false;
};

} // namespace engine
