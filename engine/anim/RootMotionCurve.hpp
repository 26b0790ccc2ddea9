#pragma once

#include "engine/anim/Keyframes.hpp"

namespace engine {

// The animated object's own displacement over a clip: position in the object's frame and yaw
// (degrees about +y). Animators hand its per-frame change to the object's components.
class RootMotionCurve {
public:
    struct Sample {
        glm::vec3 position{0.0f};
        float yawDegrees = 0.0f;
    };

    void addKey(float time, glm::vec3 position, float yawDegrees) {
        positions_.add(time, position);
        yaws_.add(time, yawDegrees);
    }

    bool empty() const { return positions_.empty(); }
    // Only for a curve with keys.
    Sample sample(float time) const { return {positions_.sample(time), yaws_.sample(time)}; }

private:
    Keyframes<glm::vec3> positions_;
    Keyframes<float> yaws_;
};

} // namespace engine
