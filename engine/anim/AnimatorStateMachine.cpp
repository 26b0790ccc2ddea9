/*
 * Moves the current state, and the one being faded to, through normalized time and lists the
 * playbacks to pose with their weights. Each advance() steps the playbacks first, then either
 * carries on a running fade or looks for a transition, and fills the active list last. A running
 * fade is therefore not interrupted by transitions, only by play(), reset() or a new controller.
 * Parameter values feed both the transition conditions and the blend points, which in turn set a
 * blend tree's length and weights.
 */
#include "engine/anim/AnimatorStateMachine.hpp"

#include <algorithm>
#include <bit>

namespace engine {

void AnimatorStateMachine::setController(std::shared_ptr<const AnimatorController> controller) {
    // Values are gathered in a local list because parameterIndex() still has to search the old
    // controller. Name and kind must both match: a float at 2 carries over whatever its new index,
    // while an integer of the same name starts at its default.
    std::vector<Value> values;
    if (controller) {
        for (const AnimatorController::Parameter& p : controller->parameters()) {
            Value value{p.defaultFloat, p.defaultInteger};
            if (controller_) {
                const int kept = parameterIndex(p.name, p.type);
                if (kept >= 0) value = values_[static_cast<std::size_t>(kept)];
            }
            values.push_back(value);
        }
    }
    values_ = std::move(values);
    controller_ = std::move(controller);
    // A new controller uses the same range of state indices, so old entries must not match; -1
    // matches no state. Sizing the buffers here spares influencesOf() from allocating.
    for (Influences& cached : influences_) {
        cached.state = -1;
        cached.values.assign(controller_ ? controller_->maxClipsPerState() : 0, 0.0f);
    }
    reset();
}

void AnimatorStateMachine::reset() {
    current_ = controller_ ? Playback::starting(controller_->defaultState(), 0.0) : Playback{};
    next_ = Playback{};
    leftThisFrame_ = false;
    activeCount_ = 0;
}

bool AnimatorStateMachine::play(std::string_view name, float normalizedTime) {
    const int index = controller_ ? controller_->findState(name) : -1;
    if (index < 0) return false;
    current_ = Playback::starting(index, std::max(0.0f, normalizedTime));
    next_ = Playback{};
    return true;
}

// Normalized time lets a blend tree keep its place in the motion when its parameters change its
// length. A step of 0.5 s at speed 1 in a 2 s motion adds 0.25. Only the first step after a start
// sets includesFrom; later stretches begin where the previous one ended.
void AnimatorStateMachine::advancePlayback(Playback& playback, float step) const {
    const AnimatorController::State& s = state(playback.state);
    playback.from = playback.normalized;
    playback.includesFrom = playback.fresh;
    playback.fresh = false;
    playback.normalized += static_cast<double>(step) * s.speed / motionLength(playback.state);
}

void AnimatorStateMachine::advance(float step) {
    activeCount_ = 0;
    leftThisFrame_ = false;
    if (!controller_ || current_.state < 0) return;
    advancePlayback(current_, step);
    if (next_.state >= 0) {
        advancePlayback(next_, step);
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeDuration_) {
            // Copied after advancing, so the stretch it has just played is still listed this
            // frame, at weight 0.
            left_ = current_;
            leftThisFrame_ = true;
            current_ = next_;
            next_ = Playback{};
        }
    } else {
        takeFirstTransition();
    }

    // At most two entries result: a fade that ends and an instant switch both leave next_ empty,
    // so left_ and next_ are never listed together.
    if (leftThisFrame_) push(left_, 0.0f);
    if (next_.state >= 0) {
        // With a 0.25 s fade and steps of 0.125 s, the frame that starts it gives weights 1 and 0,
        // the next 0.5 and 0.5, and the one after ends it. start() begins a fade only for a
        // positive duration, so this does not divide by zero.
        const float fade = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
        push(current_, 1.0f - fade);
        push(next_, fade);
    } else {
        push(current_, 1.0f);
    }
}

void AnimatorStateMachine::push(const Playback& playback, float weight) {
    // A state entered this frame has not played yet: it is posed at its start, with no stretch.
    const bool played = !playback.fresh;
    active_[activeCount_++] = {playback.state, played ? playback.from : playback.normalized, playback.normalized,
                               played && playback.includesFrom, weight};
}

bool AnimatorStateMachine::holds(const AnimatorController::Transition& transition) const {
    // Normalized time counts loops, so an exit time of 0.9 is met from 0.9 in the first loop
    // onwards, also at 1.2.
    if (transition.exitTime && current_.normalized < *transition.exitTime) return false;
    for (const AnimatorController::Condition& c : transition.conditions) {
        const auto& parameter = controller_->parameters()[static_cast<std::size_t>(c.parameter)];
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isFloat = parameter.type == AnimatorParameterType::Float;
        const float value = isFloat ? v.f : static_cast<float>(v.i);
        bool met = false;
        switch (c.mode) {
        case AnimatorConditionMode::Greater:
            met = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            met = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            met = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            met = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!met) return false;
    }
    return true;
}

// Takes at most one transition per call. It must return after start(), which may have replaced the
// current state that the loops read.
void AnimatorStateMachine::takeFirstTransition() {
    for (const AnimatorController::Transition& t : controller_->anyStateTransitions()) {
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (holds(t)) return start(t);
    }
    for (const AnimatorController::Transition& t : state(current_.state).transitions)
        if (holds(t)) return start(t);
}

void AnimatorStateMachine::start(const AnimatorController::Transition& transition) {
    if (transition.duration > 0.0f) {
        next_ = Playback::starting(transition.to, 0.0);
        fadeElapsed_ = 0.0f;
        fadeDuration_ = transition.duration;
        return;
    }
    // Without a fade the new state takes over in this same frame, posed at its start.
    left_ = current_;
    leftThisFrame_ = true;
    current_ = Playback::starting(transition.to, 0.0);
}

// values_ is ordered like the controller's parameters, so one index serves both. A name of the
// wrong kind counts as unknown.
int AnimatorStateMachine::parameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const int index = controller_->findParameter(name);
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) return -1;
    return index;
}

bool AnimatorStateMachine::setFloat(std::string_view name, float value) {
    const int index = parameterIndex(name, AnimatorParameterType::Float);
    if (index >= 0) values_[static_cast<std::size_t>(index)].f = value;
    return index >= 0;
}

bool AnimatorStateMachine::setInteger(std::string_view name, int value) {
    const int index = parameterIndex(name, AnimatorParameterType::Integer);
    if (index >= 0) values_[static_cast<std::size_t>(index)].i = value;
    return index >= 0;
}

std::optional<float> AnimatorStateMachine::getFloat(std::string_view name) const {
    const int index = parameterIndex(name, AnimatorParameterType::Float);
    if (index < 0) return std::nullopt;
    return values_[static_cast<std::size_t>(index)].f;
}

std::optional<int> AnimatorStateMachine::getInteger(std::string_view name) const {
    const int index = parameterIndex(name, AnimatorParameterType::Integer);
    if (index < 0) return std::nullopt;
    return values_[static_cast<std::size_t>(index)].i;
}

glm::vec3 AnimatorStateMachine::blendPoint(int index) const {
    glm::vec3 point(0.0f);
    const std::array<int, 3>& axes = state(index).blendParameters;
    for (std::size_t axis = 0; axis < axes.size(); ++axis)
        if (axes[axis] >= 0) point[static_cast<glm::length_t>(axis)] = values_[static_cast<std::size_t>(axes[axis])].f;
    return point;
}

const AnimatorStateMachine::Influences& AnimatorStateMachine::influencesOf(int index, const BlendTree& tree) const {
    const glm::vec3 point = blendPoint(index);
    // Comparing bits makes the match exact: a NaN matches itself, while 0 and -0 are merely
    // computed separately.
    const std::array<uint32_t, 3> bits{std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y),
                                       std::bit_cast<uint32_t>(point.z)};
    for (const Influences& cached : influences_)
        if (cached.state == index && cached.point == bits) return cached;
    // Entries are overwritten in turn, so a returned reference holds only until later calls reuse
    // its place. Since const callers write here, one machine must not be queried from two threads
    // at once.
    Influences& fresh = influences_[nextInfluences_];
    nextInfluences_ = (nextInfluences_ + 1) % influences_.size();
    fresh.state = index;
    fresh.point = bits;
    fresh.total = tree.influences(point, {fresh.values.data(), tree.childCount()});
    return fresh;
}

float AnimatorStateMachine::motionLength(int index) const {
    const Motion& motion = state(index).motion;
    const BlendTree* tree = motion.blendTree();
    if (!tree) return motion.length(blendPoint(index));
    const Influences& cached = influencesOf(index, *tree);
    return tree->lengthFrom({cached.values.data(), tree->childCount()}, cached.total);
}

void AnimatorStateMachine::motionWeights(int index, std::span<float> out) const {
    const Motion& motion = state(index).motion;
    const BlendTree* tree = motion.blendTree();
    if (!tree) return motion.weights(blendPoint(index), out);
    // Reuses what motionLength() cached during advance() if the parameters have not changed since
    // and the entry has not been overwritten.
    const Influences& cached = influencesOf(index, *tree);
    BlendTree::weightsFrom({cached.values.data(), tree->childCount()}, cached.total, out);
}

} // namespace engine
