#pragma once

#include "engine/core/WorldEvent.hpp"
#include "game/shared/Area.hpp"

namespace game {

// The verdict of a kick: goal or not, and the area entered.
using GoalEvent = engine::WorldEvent<bool, Area>;

} // namespace game
