#pragma once

#include "engine/core/WorldEvent.hpp"

namespace game::moments {

// The sound manager's moments: every re-check of the music and effects switches, with (music on,
// effects on).
struct SoundManager {
    inline static engine::WorldEvent<bool, bool> EventRecheckAllSound{
        engine::WorldEvent<bool, bool>::HoldingEmptyHandler{}};
};

} // namespace game::moments
