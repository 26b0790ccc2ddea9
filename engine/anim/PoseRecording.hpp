#pragma once

#include "engine/anim/BoneBinding.hpp"

#include <span>
#include <vector>

namespace engine {

// Local placements of a set of bones captured frame by frame, played back at any time in
// between. The clock starts at 0 with the first frame and moves on by each captured frame's
// step, so frame i sits at the sum of the steps of frames 0 to i - 1.
class PoseRecording {
public:
    // Forgets earlier frames (keeping their storage) and records these bones from now on, with
    // room for `reservedFrames` frames before the storage grows.
    void start(std::span<const BoneBinding::Bone> bones, std::size_t reservedFrames = 0);
    // Appends the bones' current placement; `step` is the frame's step.
    void capture(float step);

    bool empty() const { return times_.empty(); }
    // -1 until a recording was started; then 0 and the time of the last captured frame (0
    // before the first).
    float startTime() const { return started_ ? 0.0f : -1.0f; }
    float stopTime() const { return started_ ? (empty() ? 0.0f : times_.back()) : -1.0f; }

    // Poses the recorded bones as they were at `time`, interpolating between the frames around it
    // and holding the first and last frame outside them.
    void apply(float time) const;

private:
    struct Bone {
        Handle<SceneObject> object;
        bool writesPosition;
    };

    std::vector<Bone> bones_;
    std::vector<float> times_;
    std::vector<glm::quat> rotations_; // frame-major: frame * bones + bone
    std::vector<glm::vec3> positions_;
    float clock_ = 0.0f;
    bool started_ = false;
};

} // namespace engine
