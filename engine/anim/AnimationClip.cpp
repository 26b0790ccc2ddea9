/*
 * Stores keys and events for one animation and converts a state's normalized time, whose whole
 * part counts loops, into clip time and root displacement. Keys go to per-bone tracks made on
 * first use, while root motion has its own curve.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : name_(std::move(name)), length_(length), looping_(looping) {}

// Tracks keep the order of their first key, and callers match them by index. The reference holds
// only until another track is added, as the vector may move.
BoneTrack& AnimationClip::track(std::string_view bonePath) {
    for (BoneTrack& t : tracks_)
        if (t.path() == bonePath) return t;
    return tracks_.emplace_back(std::string(bonePath));
}

void AnimationClip::addRotationKey(std::string_view bonePath, float time, glm::quat rotation) {
    track(bonePath).addRotationKey(time, rotation);
}

void AnimationClip::addPositionKey(std::string_view bonePath, float time, glm::vec3 position) {
    track(bonePath).addPositionKey(time, position);
}

void AnimationClip::addRootMotionKey(float time, glm::vec3 position, float yawDegrees) {
    rootMotion_.addKey(time, position, yawDegrees);
}

void AnimationClip::addEvent(float time, std::string method) {
    // Inserting after equal times keeps events at the same moment in the order they were added.
    auto at =
        std::upper_bound(events_.begin(), events_.end(), time, [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, Event{time, std::move(method)});
}

float AnimationClip::timeAt(double normalizedTime) const {
    // With a length of 2, 2.25 gives 0.5 and -0.25 gives 1.5. Exactly 1.0 wraps to 0, the start,
    // not the end.
    if (looping_) return static_cast<float>((normalizedTime - std::floor(normalizedTime)) * length_);
    return static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0) * length_);
}

RootMotionCurve::Sample AnimationClip::rootMotionDelta(double fromNormalized, double toNormalized) const {
    if (rootMotion_.empty()) return {};
    const RootMotionCurve::Sample from = rootMotion_.sample(timeAt(fromNormalized));
    const RootMotionCurve::Sample to = rootMotion_.sample(timeAt(toNormalized));
    RootMotionCurve::Sample delta{to.position - from.position, to.yawDegrees - from.yawDegrees};
    if (looping_) {
        // Each loop boundary crossed adds one full start-to-end displacement. If the root moves
        // evenly from 0 to 2, going from 0.9 to 1.1 samples 1.8 and 0.2, a difference of -1.6; one
        // loop adds 2, giving 0.4.
        const double loops = std::floor(toNormalized) - std::floor(fromNormalized);
        if (loops != 0.0) {
            const RootMotionCurve::Sample start = rootMotion_.sample(0.0f);
            const RootMotionCurve::Sample end = rootMotion_.sample(length_);
            delta.position += static_cast<float>(loops) * (end.position - start.position);
            delta.yawDegrees += static_cast<float>(loops) * (end.yawDegrees - start.yawDegrees);
        }
    }
    return delta;
}

} // namespace engine
