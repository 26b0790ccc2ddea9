#pragma once

#include "engine/core/Event.hpp"

namespace game::moments {

// The replay panel's moments.
struct RecordDebug {
    // A replay is over, played out or stopped, with no new turn or kick ending it: the scene's
    // turn cycle takes up from here as after a verdict.
    inline static engine::Event<> EventReplayFinished{engine::Event<>::HoldingEmptyHandler{}};
};

} // namespace game::moments
