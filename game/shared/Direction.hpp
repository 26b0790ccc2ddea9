#pragma once

#include <cstdint>

namespace game {

// Side of a computer kick; Both picks one at random.
enum class Direction : int32_t { Left = 0, Right = 1, Both = 2 };

} // namespace game
