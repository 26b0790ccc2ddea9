/*
 * Maps each area to its fixed name.
 */
#include "game/shared/Area.hpp"

namespace game {

std::string_view areaName(Area area) {
    switch (area) {
    case Area::Top:
        return "Top";
    case Area::Left:
        return "Left";
    case Area::Right:
        return "Right";
    case Area::Normal:
        return "Normal";
    case Area::CornerLeft:
        return "CornerLeft";
    case Area::CornerRight:
        return "CornerRight";
    case Area::None:
        return "None";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then reads as
    // None.
    return "None";
}

} // namespace game
