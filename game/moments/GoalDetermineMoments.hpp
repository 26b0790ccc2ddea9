#pragma once

#include "game/shared/GoalEvent.hpp"

namespace game::moments {

// The verdict of a kick.
struct GoalDetermine {
    // Empty until a handler is attached; raised only when one is.
    inline static GoalEvent EventFinishShoot;
};

} // namespace game::moments
