#pragma once

#include "engine/core/Event.hpp"

namespace game::moments {

// The computer striker's moments.
struct ShootAI {
    // Each generated shot path, with the sideways offset chosen for its middle control point.
    inline static engine::Event<float> EventChangeCurveRange{engine::Event<float>::HoldingEmptyHandler{}};
};

} // namespace game::moments
