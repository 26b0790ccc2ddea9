#pragma once

#include "engine/core/Event.hpp"

namespace engine {
struct Collision;
}

namespace game::moments {

// The kick's moments. The kick raises them; anyone may listen without knowing the kick.
struct Shoot {
    inline static engine::Event<> EventShoot{engine::Event<>::HoldingEmptyHandler{}};
    inline static engine::Event<float> EventChangeSpeedZ{engine::Event<float>::HoldingEmptyHandler{}};
    inline static engine::Event<float> EventChangeBallZ{engine::Event<float>::HoldingEmptyHandler{}};
    inline static engine::Event<float> EventChangeBallX{engine::Event<float>::HoldingEmptyHandler{}};
    inline static engine::Event<float> EventChangeBallLimit{engine::Event<float>::HoldingEmptyHandler{}};
    inline static engine::Event<const engine::Collision&> EventOnCollisionEnter{
        engine::Event<const engine::Collision&>::HoldingEmptyHandler{}};
    inline static engine::Event<> EventDidPrepareNewTurn{engine::Event<>::HoldingEmptyHandler{}};
    // A swipe let go without a kick: too short, sideways or downward, or off the pitch.
    inline static engine::Event<> EventSwipeRejected{engine::Event<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
