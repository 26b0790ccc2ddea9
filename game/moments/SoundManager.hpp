#pragma once

#include "engine/core/Event.hpp"

namespace game::moments {

// The sound manager's moments: every re-check of the music and effects switches, with (music on,
// effects on).
struct SoundManager {
    inline static engine::Event<bool, bool> EventRecheckAllSound{engine::Event<bool, bool>::HoldingEmptyHandler{}};
};

} // namespace game::moments
