#pragma once

#include <string>

namespace game {

// Numbers as the tuning panels show them: the shortest text that reads back as the same value
// ("2", "0.5", "1.2"), and integers plainly ("13").
std::string panelText(float value);
std::string panelText(int value);

} // namespace game
