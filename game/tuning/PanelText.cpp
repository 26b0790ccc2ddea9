/*
 * Turns numbers into panel text; the float version takes no precision and gives an empty string if
 * the conversion fails.
 */
#include "game/tuning/PanelText.hpp"

#include <array>
#include <charconv>

namespace game {

std::string panelText(float value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

std::string panelText(int value) {
    return std::to_string(value);
}

} // namespace game
