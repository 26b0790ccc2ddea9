#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Where a finished kick ended. Top and the two top corners are the high-scoring areas;
// CornerLeft is also reported for a goal that went in off a post.
enum class Area : int32_t { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };

std::string_view areaName(Area area);

} // namespace game
