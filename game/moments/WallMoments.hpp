#pragma once

#include "engine/core/WorldEvent.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace game::moments {

// The wall's moment: a wall placed for a kick, with its players' world positions in placing order.
struct Wall {
    inline static engine::WorldEvent<const std::vector<glm::vec3>&> EventSetWall{
        engine::WorldEvent<const std::vector<glm::vec3>&>::HoldingEmptyHandler{}};
};

} // namespace game::moments
