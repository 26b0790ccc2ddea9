#pragma once

#include <string>

namespace game {

// A recording's time in seconds for the log: up to seven significant digits ("0", "1.35").
std::string recordTime(float seconds);

} // namespace game
