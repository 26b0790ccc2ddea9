#include "engine/anim/PoseAccumulator.hpp"

#include <glm/geometric.hpp>

namespace engine {

void PoseAccumulator::clear() {
    for (Slot& s : slots_)
        s = Slot{};
}

// q and -q are the same rotation; summing opposite signs would cancel, so each term joins the
// hemisphere of the sum so far.
glm::vec4 PoseAccumulator::aligned(glm::vec4 sum, glm::quat q) {
    const glm::vec4 v(q.x, q.y, q.z, q.w);
    return glm::dot(sum, v) < 0.0f ? -v : v;
}

void PoseAccumulator::addRotation(std::size_t bone, glm::quat rotation, float weight) {
    Slot& s = slots_[bone];
    s.rotation += aligned(s.rotation, rotation) * weight;
    s.rotationWeight += weight;
}

glm::quat PoseAccumulator::rotation(std::size_t bone, glm::quat rest) const {
    const Slot& s = slots_[bone];
    glm::vec4 sum = s.rotation;
    if (s.rotationWeight < 1.0f) sum += aligned(sum, rest) * (1.0f - s.rotationWeight);
    const float length = glm::length(sum);
    if (length < 1e-6f) return rest;
    sum /= length;
    return glm::quat(sum.w, sum.x, sum.y, sum.z);
}

glm::vec3 PoseAccumulator::position(std::size_t bone, glm::vec3 rest) const {
    const Slot& s = slots_[bone];
    if (s.positionWeight >= 1.0f) return s.position / s.positionWeight;
    return s.position + rest * (1.0f - s.positionWeight);
}

} // namespace engine
