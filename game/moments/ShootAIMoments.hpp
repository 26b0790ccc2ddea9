#pragma once

#include "engine/core/WorldEvent.hpp"

namespace game::moments {

// The computer striker's moments.
struct ShootAI {
    // Each generated shot path, with the sideways offset chosen for its middle control point.
    inline static engine::WorldEvent<float> EventChangeCurveRange{engine::WorldEvent<float>::HoldingEmptyHandler{}};
};

} // namespace game::moments
