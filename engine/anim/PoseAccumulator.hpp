#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// Weighted sums of bone rotations and positions for one frame. Whatever weight the motions leave
// uncovered on a bone is filled from its rest pose, so a clip that does not animate a bone
// blends it toward rest instead of leaving it where the last clip put it.
class PoseAccumulator {
public:
    // Allocates; every later call works in place.
    void resize(std::size_t bones) { slots_.assign(bones, Slot{}); }
    void clear();

    void addRotation(std::size_t bone, glm::quat rotation, float weight);
    void addPosition(std::size_t bone, glm::vec3 position, float weight) {
        Slot& s = slots_[bone];
        s.position += position * weight;
        s.positionWeight += weight;
    }

    glm::quat rotation(std::size_t bone, glm::quat rest) const;
    glm::vec3 position(std::size_t bone, glm::vec3 rest) const;

private:
    struct Slot {
        glm::vec4 rotation{0.0f};
        glm::vec3 position{0.0f};
        float rotationWeight = 0.0f;
        float positionWeight = 0.0f;
    };
    static glm::vec4 aligned(glm::vec4 sum, glm::quat q);

    std::vector<Slot> slots_;
};

} // namespace engine
