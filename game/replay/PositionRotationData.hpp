#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// One bone's local placement at one captured frame.
struct PositionRotationData {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};

    PositionRotationData() = default;
    PositionRotationData(glm::vec3 position, glm::quat rotation) : pos(position), rot(rotation) {}
};

} // namespace game
