/*
 * Turns a state machine's playback into bone transforms, root motion, IK and event calls, once per
 * advance. The machine reports the active states with their weights and time windows; these are
 * blended into a pose and written to the bones, then hooks run, IK adjusts the arms, the recorder
 * captures the result and events fire last. Changing the controller or an IK chain only marks the
 * binding dirty, and the next advance or recording start rebuilds it. In playback mode the
 * recorder drives the bones and advance does nothing.
 */
#include "engine/anim/Animator.hpp"

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace engine {

namespace {

const char* goalName(IkGoal goal) {
    return goal == IkGoal::LeftHand ? "left hand" : "right hand";
}
std::size_t goalIndex(IkGoal goal) {
    return goal == IkGoal::LeftHand ? 0 : 1;
}

} // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Read before the controller is moved away. Each weight buffer is sized for the state with the
    // most clips, so sampling a frame needs no allocation for weights.
    const std::size_t clips = controller ? controller->maxClipsPerState() : 0;
    machine_.setController(std::move(controller));
    for (std::vector<float>& weights : clipWeights_)
        weights.assign(clips, 0.0f);
    // Binding waits until it is needed. The root deltas are reset because they came from the
    // previous controller.
    bindingDirty_ = true;
    deltaPosition_ = glm::vec3(0.0f);
    deltaRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void Animator::setFloat(std::string_view name, float value) {
    // An unknown name is reported and otherwise ignored; the getters report it too and return
    // zero.
    if (!machine_.setFloat(name, value))
        Log::warning("Animator on " + sceneObject().name() + ": no float parameter \"" + std::string(name) + "\"");
}

float Animator::getFloat(std::string_view name) const {
    if (const auto value = machine_.getFloat(name)) return *value;
    Log::warning("Animator on " + sceneObject().name() + ": no float parameter \"" + std::string(name) + "\"");
    return 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (!machine_.setInteger(name, value))
        Log::warning("Animator on " + sceneObject().name() + ": no integer parameter \"" + std::string(name) + "\"");
}

int Animator::getInteger(std::string_view name) const {
    if (const auto value = machine_.getInteger(name)) return *value;
    Log::warning("Animator on " + sceneObject().name() + ": no integer parameter \"" + std::string(name) + "\"");
    return 0;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    if (machine_.play(state, normalizedTime)) return true;
    Log::warning("Animator on " + sceneObject().name() + ": no state \"" + std::string(state) + "\" to play");
    return false;
}

const AnimatorController::State* Animator::currentState() const {
    const int index = machine_.currentState();
    // A negative index means no state, and the controller is then not touched. The pointer refers
    // into the controller's state list, so it must not be kept beyond that controller's life.
    return index >= 0 ? &controller()->states()[static_cast<std::size_t>(index)] : nullptr;
}

std::string_view Animator::currentStateName() const {
    const AnimatorController::State* state = currentState();
    return state ? std::string_view(state->name) : std::string_view();
}

bool Animator::isCurrentState(std::string_view name) const {
    // The state is checked first because the name is empty when there is none, and an empty
    // argument would otherwise match.
    return currentState() && currentStateName() == name;
}

float Animator::currentStateLength() const {
    const AnimatorController::State* state = currentState();
    if (!state) return 0.0f;
    const float length = machine_.motionLength(machine_.currentState());
    const float rate = state->speed * speed_;
    // Seconds the state takes at the present speed: a motion of 3 seconds with state speed 2 and
    // animator speed 0.75 has rate 1.5 and takes 2. At rate zero the unscaled length is returned
    // to avoid a division by zero.
    return rate > 0.0f ? length / rate : length;
}

float Animator::currentNormalizedTime() const {
    return static_cast<float>(machine_.currentNormalizedTime());
}

std::string_view Animator::nextStateName() const {
    const int next = machine_.nextState();
    return next >= 0 ? std::string_view(controller()->states()[static_cast<std::size_t>(next)].name)
                     : std::string_view();
}

void Animator::setSpeed(float speed) {
    // Negative speeds become 0, so the animator can be held still but not run backwards.
    speed_ = std::max(0.0f, speed);
}

void Animator::setIkChain(IkGoal goal, SceneObject& upperArm, SceneObject& forearm, SceneObject& hand) {
    // Bones that form no chain leave any chain set earlier in place.
    if (!TwoBoneIkChain::isChain(upperArm, forearm, hand)) {
        Log::error("Animator on " + sceneObject().name() + ": the " + goalName(goal) + " bones " + upperArm.name() +
                   ", " + forearm.name() + " and " + hand.name() + " do not form a chain");
        return;
    }
    ik_[goalIndex(goal)].chain = TwoBoneIkChain(upperArm, forearm, hand);
    // The chain's bones are part of the binding, so it has to be rebuilt.
    bindingDirty_ = true;
}

void Animator::setIkPosition(IkGoal goal, glm::vec3 worldPosition) {
    ik_[goalIndex(goal)].position = worldPosition;
}

void Animator::setIkPositionWeight(IkGoal goal, float weight) {
    // The weight lasts for one solve, which resets it to 0; a caller that wants lasting IK sets it
    // again each frame, usually from the IK hook.
    ik_[goalIndex(goal)].weight = std::clamp(weight, 0.0f, 1.0f);
}

glm::vec3 Animator::getIkPosition(IkGoal goal) const {
    return ik_[goalIndex(goal)].position;
}
float Animator::getIkPositionWeight(IkGoal goal) const {
    return ik_[goalIndex(goal)].weight;
}

void Animator::startRecording(std::size_t reservedFrames) {
    // The recorder takes its bone list from the binding, so pending changes are applied first.
    // Binding needs a controller; without one the present list is used as it is.
    if (controller()) bindIfNeeded();
    recorder_.start(binding_.bones(), reservedFrames);
    recording_ = true;
}

void Animator::stopRecording() {
    recording_ = false;
}

void Animator::startPlayback() {
    recording_ = false;
    inPlayback_ = true;
    // Playback begins at the start of the recording, and never at a negative time. The pose is
    // applied at once rather than on the next frame.
    playbackTime_ = std::max(0.0f, recorder_.startTime());
    recorder_.apply(playbackTime_);
}

void Animator::setPlaybackTime(float time) {
    if (!inPlayback_) {
        Log::warning("Animator on " + sceneObject().name() + ": a playback time is set outside playback");
        return;
    }
    // The time is held within the recorded range; an empty recording has no range to hold it to.
    playbackTime_ = recorder_.empty() ? time : std::clamp(time, recorder_.startTime(), recorder_.stopTime());
    recorder_.apply(playbackTime_);
}

void Animator::stopPlayback() {
    // The bones keep the last applied pose until the next advance, which resumes the state machine
    // where playback interrupted it.
    inPlayback_ = false;
}

void Animator::bindIfNeeded() {
    if (!bindingDirty_) return;
    bindingDirty_ = false;
    std::array<SceneObject*, 2 * kIkGoalCount> ikBones{};
    std::size_t count = 0;
    for (const IkTarget& target : ik_) {
        // Goals without a valid chain are skipped, so the list handed on may be shorter than the
        // array. The upper and lower bones are passed, the hand is not.
        if (!target.chain.valid()) continue;
        ikBones[count++] = target.chain.upper();
        ikBones[count++] = target.chain.lower();
    }
    binding_.bind(sceneObject(), *controller(), {ikBones.data(), count});
    // Pose slots and bound bones share one index, so the pose must be resized with each new
    // binding.
    pose_.resize(binding_.bones().size());
}

void Animator::advance(float step) {
    // A zero step leaves everything from the last advance as it was, root deltas and IK weights
    // included.
    if (step <= 0.0f || inPlayback_ || !controller()) return;
    bindIfNeeded();
    // Hooks and event receivers may replace the controller; this one stays alive for the frame.
    const std::shared_ptr<const AnimatorController> played = controller();
    machine_.advance(step * speed_);
    std::array<AnimatorStateMachine::ActivePlayback, AnimatorStateMachine::kMaxActive> active{};
    const std::span<const AnimatorStateMachine::ActivePlayback> reported = machine_.active();
    // Copied because a hook may play another state or change the controller, which would alter the
    // machine's own list before the events of this frame are sent.
    std::copy(reported.begin(), reported.end(), active.begin());
    const std::span<const AnimatorStateMachine::ActivePlayback> frame(active.data(), reported.size());

    // The order matters: hooks see the animated pose, the IK hooks run after all root motion hooks
    // and set the targets that solveIk uses, and the recording includes the IK result. Events come
    // last, so what their receivers do to the bones is not in this frame's capture.
    samplePose(frame);
    writePose();
    runHooks(true);
    runHooks(false);
    solveIk();
    if (recording_) recorder_.capture(step);
    fireEvents(frame, *played);
}

void Animator::samplePose(std::span<const AnimatorStateMachine::ActivePlayback> active) {
    pose_.clear();
    glm::vec3 rootPosition(0.0f);
    float rootYaw = 0.0f;
    const std::vector<AnimatorController::State>& states = controller()->states();
    for (std::size_t k = 0; k < active.size(); ++k) {
        const AnimatorStateMachine::ActivePlayback& playing = active[k];
        const AnimatorController::State& state = states[static_cast<std::size_t>(playing.state)];
        // Uses the first entries of the buffer for this playback. The values stay there for
        // fireEvents, which picks the heaviest clip from them.
        const std::span<float> weights(clipWeights_[k].data(), state.motion.clipCount());
        machine_.motionWeights(playing.state, weights);
        for (std::size_t c = 0; c < weights.size(); ++c) {
            // A state at 0.25 in a crossfade whose blend tree gives this clip 0.6 contributes
            // 0.15. Clips with no weight are skipped before any sampling.
            const float weight = playing.weight * weights[c];
            if (weight <= 0.0f) continue;
            const AnimationClip& clip = *state.motion.clip(c);
            // The pose is taken at the end of the window, while root motion covers the whole of
            // it.
            const float time = clip.timeAt(playing.to);
            const std::vector<int>& slots = state.trackSlots[c];
            const std::vector<float>& shared = state.sharedKeyTimes[c];
            // When the clip's tracks share their key times, the place among the keys is searched
            // once and reused for each track; otherwise each track is sampled by time. In both
            // cases slots[t] is the pose slot of the clip's track t.
            if (!shared.empty()) {
                const KeyPlace place = locateKey(shared, time);
                for (std::size_t t = 0; t < slots.size(); ++t) {
                    const BoneTrack& track = clip.tracks()[t];
                    const auto slot = static_cast<std::size_t>(slots[t]);
                    if (track.hasRotation()) pose_.addRotation(slot, track.rotationAt(place), weight);
                    if (track.hasPosition()) pose_.addPosition(slot, track.positionAt(place), weight);
                }
            } else {
                for (std::size_t t = 0; t < slots.size(); ++t) {
                    const BoneTrack& track = clip.tracks()[t];
                    const auto slot = static_cast<std::size_t>(slots[t]);
                    if (track.hasRotation()) pose_.addRotation(slot, track.rotationAt(time), weight);
                    if (track.hasPosition()) pose_.addPosition(slot, track.positionAt(time), weight);
                }
            }
            const RootMotionCurve::Sample delta = clip.rootMotionDelta(playing.from, playing.to);
            rootPosition += delta.position * weight;
            rootYaw += delta.yawDegrees * weight;
        }
    }
    // The blended displacement is in the object's own axes, so it is turned by the object's
    // rotation. The yaw becomes a turn about the vertical axis. Both are only stored here; moving
    // the object is left to whoever reads them.
    deltaPosition_ = sceneObject().rotation() * rootPosition;
    deltaRotation_ = glm::angleAxis(glm::radians(rootYaw), glm::vec3(0.0f, 1.0f, 0.0f));
}

void Animator::writePose() {
    const std::vector<BoneBinding::Bone>& bones = binding_.bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* bone = bones[i].object.get();
        // A bone destroyed since binding is skipped, and the others keep their slots.
        if (!bone) continue;
        bone->setLocalRotation(pose_.rotation(i, bones[i].restRotation));
        // Bones not marked for position keep the local position they have, so other code may move
        // them.
        if (bones[i].writesPosition) bone->setLocalPosition(pose_.position(i, bones[i].restPosition));
    }
}

void Animator::runHooks(bool rootMotion) {
    const auto& components = sceneObject().components();
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Components that have not started or are disabled get neither hook. The test is made per
        // component, so one disabled by an earlier hook is left out in the same pass.
        if (!c.isStarted() || !c.isActiveAndEnabled()) continue;
        if (rootMotion) {
            c.onRootMotion();
        } else {
            c.onIkPass(0);
        }
    }
}

void Animator::solveIk() {
    for (IkTarget& target : ik_) {
        target.chain.solve(target.position, target.weight);
        // Reset after each solve, so IK fades out of use as soon as nobody asks for it; the
        // position stays.
        target.weight = 0.0f;
    }
}

void Animator::fireEvents(std::span<const AnimatorStateMachine::ActivePlayback> active,
                          const AnimatorController& played) {
    // Comparing addresses is reliable because advance holds the played controller, so a new one
    // cannot take over its address.
    const auto stillPlaying = [&] { return controller().get() == &played && isActiveAndEnabled(); };
    for (std::size_t k = 0; k < active.size() && stillPlaying(); ++k) {
        const AnimatorController::State& state = played.states()[static_cast<std::size_t>(active[k].state)];
        // A blend tree sends the events of its heaviest clip only, so that children marking the
        // same moment do not each send it.
        const auto weights = clipWeights_[k].begin();
        // Weights of 0.3, 0.5 and 0.2 select the second clip; on a tie the earlier clip wins. The
        // loop tests stillPlaying before this read, since setController overwrites the weights.
        const auto heaviest =
            std::max_element(weights, weights + static_cast<std::ptrdiff_t>(state.motion.clipCount()));
        const AnimationClip& clip = *state.motion.clip(static_cast<std::size_t>(heaviest - weights));
        clip.forEachEventCrossed(
            active[k].from, active[k].to, active[k].includesFrom, [&](const AnimationClip::Event& e) {
                // Tested again for each event because a receiver may have changed the controller
                // or disabled the animator; the remaining events of the frame are then dropped.
                if (!stillPlaying()) return;
                const auto& components = sceneObject().components();
                // A missing receiver only causes a warning; destroyed components do not count as
                // receivers.
                if (std::none_of(components.begin(), components.end(),
                                 [&](const auto& c) { return !c->isDestroyed() && c->exposesMethod(e.method); }))
                    Log::warning("Animator on " + sceneObject().name() + ": animation event \"" + e.method +
                                 "\" has no receiver");
                sceneObject().sendMessage(e.method);
            });
    }
}

void Animator::onSetUp() {
    // The system advances animators in the order they register here, and drops this one itself
    // after it is destroyed.
    world().service<AnimationSystem>().add(*this);
}

void Animator::onEnabled() {
    // Enabling restarts the machine instead of resuming it, and clears the deltas so that no
    // motion from before the pause is applied.
    machine_.reset();
    deltaPosition_ = glm::vec3(0.0f);
    deltaRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace engine
