/*
 * Formats through a fixed 32-byte buffer, which "%.7g" output always fits.
 */
#include "game/replay/RecordTime.hpp"

#include <cstdio>

namespace game {

std::string recordTime(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
    return text;
}

} // namespace game
