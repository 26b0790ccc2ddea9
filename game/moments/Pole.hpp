#pragma once

#include "engine/core/Event.hpp"

namespace game::moments {

// The ball struck a goal post or the bar: the keeper stops reaching and the frame rings.
struct Pole {
    inline static engine::Event<> EventBallHitPole{engine::Event<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
