#pragma once

#include "engine/core/Event.hpp"
#include "game/shared/Area.hpp"

namespace game {

// The verdict of a kick: goal or not, and the area entered.
using GoalEvent = engine::Event<bool, Area>;

} // namespace game
