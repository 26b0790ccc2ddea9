/*
 * Three events without arguments, held as inline static members so that every source file
 * including this header shares the same objects.
 */
#pragma once

#include "engine/core/Event.hpp"

namespace game::moments {

// The camera rig's moments.
struct CameraManager {
    inline static engine::Event<> EventReset{engine::Event<>::HoldingEmptyHandler{}};
    inline static engine::Event<> EventBeginIntroMovement{engine::Event<>::HoldingEmptyHandler{}};
    inline static engine::Event<> EventEndIntroMovement{engine::Event<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
