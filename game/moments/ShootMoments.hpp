#pragma once

#include "engine/core/WorldEvent.hpp"

namespace engine {
struct Collision;
}

namespace game::moments {

// The kick's moments. The kick raises them; anyone may listen without knowing the kick.
struct Shoot {
    inline static engine::WorldEvent<> EventShoot{engine::WorldEvent<>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<float> EventChangeSpeedZ{engine::WorldEvent<float>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<float> EventChangeBallZ{engine::WorldEvent<float>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<float> EventChangeBallX{engine::WorldEvent<float>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<float> EventChangeBallLimit{engine::WorldEvent<float>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<const engine::Collision&> EventOnCollisionEnter{
        engine::WorldEvent<const engine::Collision&>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<> EventDidPrepareNewTurn{engine::WorldEvent<>::HoldingEmptyHandler{}};
    // A swipe let go without a kick: too short, sideways or downward, or off the pitch.
    inline static engine::WorldEvent<> EventSwipeRejected{engine::WorldEvent<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
