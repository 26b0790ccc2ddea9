/*
 * Turns parts collected by name into an immutable controller that refers to them by index. The
 * adders only store what they are given; build() does the checking and copies the parts, so the
 * builder stays usable afterwards. Its order matters, since later steps look names up in what
 * earlier ones resolved: parameters, then states with their blend axes, bone slots and key times,
 * then the default state, and transitions last. A problem does not stop the work, so an index of
 * -1 may be stored on the way, but such a controller is dropped at the end.
 */
#include "engine/anim/AnimatorControllerBuilder.hpp"

#include "engine/core/Log.hpp"

#include <cmath>

namespace engine {

namespace {

// The key times all of a clip's tracks have, or none.
std::vector<float> sharedKeyTimes(const AnimationClip& clip) {
    // The first track with keys supplies the times, its rotations being preferred, and later
    // tracks are compared with them. Times 0, 0.5 and 1 from one track and 0 and 1 from the next
    // give an empty result.
    std::vector<float> times;
    for (const BoneTrack& track : clip.tracks()) {
        if (times.empty()) {
            if (track.hasRotation())
                track.rotations().appendTimes(times);
            else if (track.hasPosition())
                track.positions().appendTimes(times);
        }
        // This also tests the track that supplied the times, as its positions may be keyed
        // differently from its rotations.
        if ((track.hasRotation() && !track.rotations().hasTimes(times)) ||
            (track.hasPosition() && !track.positions().hasTimes(times)))
            return {};
    }
    return times;
}

} // namespace

AnimatorControllerBuilder& AnimatorControllerBuilder::addFloat(std::string name, float defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Float, defaultValue, 0});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addInteger(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Integer, 0.0f, defaultValue});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addState(std::string name,
                                                               std::shared_ptr<const AnimationClip> clip, float speed) {
    states_.push_back({std::move(name), Motion(std::move(clip)), speed});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addState(std::string name, std::shared_ptr<const BlendTree> tree,
                                                               float speed) {
    states_.push_back({std::move(name), Motion(std::move(tree)), speed});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::setDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addTransition(std::string from, Transition transition) {
    transitions_.push_back({std::move(from), std::move(transition)});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addAnyStateTransition(Transition transition) {
    transitions_.push_back({std::nullopt, std::move(transition)});
    return *this;
}

namespace {

// Gathers the problems of one build so that all of them are reported, not just the first.
class Problems {
public:
    void add(const std::string& what) {
        Log::error("Animator controller: " + what);
        any_ = true;
    }
    bool any() const { return any_; }

private:
    bool any_ = false;
};

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Finds a track's bone by path or appends it, so the clips of all states share one slot per bone.
// Slots already handed out stay valid because bones are only appended. If one clip just rotates a
// bone and a later one also moves it, both get the same slot, and animatesPosition turns true and
// stays so.
int slotFor(std::vector<AnimatorController::Bone>& bones, const BoneTrack& track) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].path != track.path()) continue;
        bones[i].animatesPosition = bones[i].animatesPosition || track.hasPosition();
        return static_cast<int>(i);
    }
    bones.push_back({track.path(), track.hasPosition()});
    return static_cast<int>(bones.size() - 1);
}

// The negated comparison also rejects a length that is not a number. The state machine divides by
// the motion's length, so zero must not get through.
void checkClip(const AnimationClip* clip, const std::string& state, Problems& problems) {
    if (!clip) {
        problems.add("state " + quoted(state) + " has no clip");
    } else if (!(clip->length() > 0.0f)) {
        problems.add("clip " + quoted(clip->name()) + " of state " + quoted(state) + " has no positive length");
    }
}

} // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::build() const {
    Problems problems;
    // The constructor is private and open to this class as a friend, which std::make_shared is
    // not, hence the plain new.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());

    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller->findParameter(parameters_[i].name) >= 0)
            problems.add("parameter " + quoted(parameters_[i].name) + " is declared twice");
        controller->parameters_.push_back(parameters_[i]);
    }

    if (states_.empty()) problems.add("it has no state");
    for (const StateEntry& entry : states_) {
        if (controller->findState(entry.name) >= 0) problems.add("state " + quoted(entry.name) + " is declared twice");
        AnimatorController::State state{entry.name, entry.motion, entry.speed, {-1, -1, -1}, {}, {}, {}};
        // NaN fails the first test and infinity the second. Zero is allowed: the state then holds
        // its place.
        if (!(entry.speed >= 0.0f) || !std::isfinite(entry.speed))
            problems.add("state " + quoted(entry.name) + " has a negative speed");
        if (const BlendTree* tree = entry.motion.blendTree()) {
            const std::size_t dimensions = tree->parameters().size();
            if (dimensions < 1 || dimensions > 3)
                problems.add("the blend tree of state " + quoted(entry.name) + " needs one to three parameters");
            // The cap keeps the axis inside the three blendParameters when a tree with too many
            // parameters has just been reported; axes the loop does not reach stay at -1.
            for (std::size_t axis = 0; axis < std::min<std::size_t>(dimensions, 3); ++axis) {
                const std::string& name = tree->parameters()[axis];
                const int index = controller->findParameter(name);
                if (index < 0 ||
                    controller->parameters_[static_cast<std::size_t>(index)].type != AnimatorParameterType::Float)
                    problems.add("the blend tree of state " + quoted(entry.name) + " needs a float parameter " +
                                 quoted(name));
                state.blendParameters[axis] = index;
            }
            if (tree->childCount() == 0)
                problems.add("the blend tree of state " + quoted(entry.name) + " has no child");
        }
        for (std::size_t c = 0; c < entry.motion.clipCount(); ++c) {
            const AnimationClip* clip = entry.motion.clip(c);
            checkClip(clip, entry.name, problems);
            // Both lists get an entry even for a null clip, so that they stay indexed like the
            // motion's clips.
            std::vector<int>& slots = state.trackSlots.emplace_back();
            std::vector<float>& times = state.sharedKeyTimes.emplace_back();
            if (!clip) continue;
            for (const BoneTrack& track : clip->tracks())
                slots.push_back(slotFor(controller->bones_, track));
            times = sharedKeyTimes(*clip);
        }
        // The loop above does not run for a motion without clips, so the missing clip is reported
        // here; a tree without children has had its own message.
        if (entry.motion.clipCount() == 0 && !entry.motion.blendTree()) checkClip(nullptr, entry.name, problems);
        // The state machine sizes its influence buffers by this: states with 1, 5 and 3 clips give
        // 5.
        controller->maxClipsPerState_ = std::max(controller->maxClipsPerState_, entry.motion.clipCount());
        controller->states_.push_back(std::move(state));
    }

    if (defaultState_) {
        controller->defaultState_ = controller->findState(*defaultState_);
        if (controller->defaultState_ < 0) problems.add("default state " + quoted(*defaultState_) + " is not a state");
    }

    for (const TransitionEntry& entry : transitions_) {
        const Transition& t = entry.transition;
        const std::string label =
            "the transition from " + (entry.from ? quoted(*entry.from) : "any state") + " to " + quoted(t.to);
        AnimatorController::Transition resolved{
            controller->findState(t.to), {}, t.exitTime, t.duration, t.canTransitionToSelf};
        if (resolved.to < 0) problems.add(label + " leads to no state");
        if (!(t.duration >= 0.0f)) problems.add(label + " has a negative duration");
        if (t.exitTime && !(*t.exitTime >= 0.0f)) problems.add(label + " has a negative exit time");
        // With nothing to wait for, holds() would be true at the first check and the source state
        // would be left at once.
        if (t.conditions.empty() && !t.exitTime) problems.add(label + " has neither a condition nor an exit time");
        for (const Condition& condition : t.conditions) {
            const int index = controller->findParameter(condition.parameter);
            if (index < 0) {
                problems.add(label + " tests an unknown parameter " + quoted(condition.parameter));
                continue;
            }
            const bool isFloat =
                controller->parameters_[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float;
            // The state machine compares the stored integer for these two modes. A float
            // parameter's integer stays at its default of 0, so the test would ignore the float's
            // value.
            const bool equality =
                condition.mode == AnimatorConditionMode::Equals || condition.mode == AnimatorConditionMode::NotEqual;
            if (isFloat && equality)
                problems.add(label + " tests the float parameter " + quoted(condition.parameter) + " for equality");
            resolved.conditions.push_back({index, condition.mode, condition.threshold});
        }
        // Insertion order is kept in both lists because the state machine takes the first
        // transition that holds.
        if (!entry.from) {
            controller->anyStateTransitions_.push_back(std::move(resolved));
            continue;
        }
        const int from = controller->findState(*entry.from);
        if (from < 0) {
            problems.add(label + " starts from no state");
            continue;
        }
        controller->states_[static_cast<std::size_t>(from)].transitions.push_back(std::move(resolved));
    }

    if (problems.any()) return nullptr;
    return controller;
}

} // namespace engine
