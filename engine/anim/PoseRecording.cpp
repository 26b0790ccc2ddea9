/*
 * Records local bone placements frame by frame and plays them back at a chosen time. start() fixes
 * the bone list and zeroes the clock, capture() appends one row of all bones, and apply() blends
 * the two rows around a time. Frame f of bone i sits at f * bone count + i in both flat arrays.
 */
#include "engine/anim/PoseRecording.hpp"

#include <algorithm>

namespace engine {

void PoseRecording::start(std::span<const BoneBinding::Bone> bones, std::size_t reservedFrames) {
    bones_.clear();
    for (const BoneBinding::Bone& b : bones)
        bones_.push_back({b.object, b.writesPosition});
    times_.clear();
    rotations_.clear();
    positions_.clear();
    times_.reserve(reservedFrames);
    rotations_.reserve(reservedFrames * bones_.size());
    positions_.reserve(reservedFrames * bones_.size());
    clock_ = 0.0f;
    started_ = true;
}

void PoseRecording::capture(float step) {
    times_.push_back(clock_);
    for (const Bone& b : bones_) {
        const SceneObject* object = b.object.get();
        // A bone that is gone still gets an entry, so rows keep equal width.
        rotations_.push_back(object ? object->localRotation() : glm::quat(1, 0, 0, 0));
        positions_.push_back(object ? object->localPosition() : glm::vec3(0.0f));
    }
    clock_ += step;
}

void PoseRecording::apply(float time) const {
    if (empty()) return;
    const auto after = std::upper_bound(times_.begin(), times_.end(), time);
    const std::size_t next = std::min(static_cast<std::size_t>(after - times_.begin()), times_.size() - 1);
    // With times 0, 0.5 and 1, time 0.7 blends frames 1 and 2 at t = 0.4. Outside the range both
    // indices meet on the end frame.
    const std::size_t previous = after == times_.begin() ? 0 : next - (after == times_.end() ? 0 : 1);
    const float span = times_[next] - times_[previous];
    const float t = span > 0.0f ? std::clamp((time - times_[previous]) / span, 0.0f, 1.0f) : 1.0f;
    const std::size_t count = bones_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* object = bones_[i].object.get();
        if (!object) continue;
        const std::size_t a = previous * count + i;
        const std::size_t b = next * count + i;
        object->setLocalRotation(glm::slerp(rotations_[a], rotations_[b], t));
        if (bones_[i].writesPosition) object->setLocalPosition(glm::mix(positions_[a], positions_[b], t));
    }
}

} // namespace engine
