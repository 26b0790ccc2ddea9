#pragma once

#include "engine/core/WorldEvent.hpp"

namespace game::moments {

// The ball struck a goal post or the bar: the keeper stops reaching and the frame rings.
struct Pole {
    inline static engine::WorldEvent<> EventBallHitPole{engine::WorldEvent<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
