#pragma once

#include "engine/core/WorldEvent.hpp"

namespace game::moments {

// The replay panel's moments.
struct RecordDebug {
    // A replay is over, played out or stopped, with no new turn or kick ending it: the scene's
    // turn cycle takes up from here as after a verdict.
    inline static engine::WorldEvent<> EventReplayFinished{engine::WorldEvent<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
