/*
 * Three WorldEvent signals that carry no arguments; being inline static, they need no
 * CameraManager instance and are one set for the whole program.
 */
#pragma once

#include "engine/core/WorldEvent.hpp"

namespace game::moments {

// The camera rig's moments.
struct CameraManager {
    inline static engine::WorldEvent<> EventReset{engine::WorldEvent<>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<> EventBeginIntroMovement{engine::WorldEvent<>::HoldingEmptyHandler{}};
    inline static engine::WorldEvent<> EventEndIntroMovement{engine::WorldEvent<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
