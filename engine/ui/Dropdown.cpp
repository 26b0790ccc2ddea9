/*
 * Keeps the chosen index within the options and places the rows of the open list; one tap opens
 * the list and the next closes it, choosing a row only if press and release hit the same one.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

namespace engine {

int Dropdown::clampIndex(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = clampIndex(value_);
}

void Dropdown::setValue(int index) {
    const int next = clampIndex(index);
    if (next == value_) return;
    value_ = next;
    onValueChanged.raise(value_);
}

std::string Dropdown::captionText() const {
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

ScreenRect Dropdown::optionRect(int index) const {
    const ScreenRect box = screenRect();
    const float rows = static_cast<float>(options_.size());
    // Screen y grows upwards: a box 40 high with its bottom at 100 and 3 rows would reach -20, so
    // the list goes above, row 0 resting on the box's top edge.
    const bool fitsBelow = box.min.y - rows * box.size.y >= 0.0f;
    const float step = static_cast<float>(index + 1) * box.size.y;
    return {{box.min.x, fitsBelow ? box.min.y - step : box.max().y + step - box.size.y}, box.size};
}

int Dropdown::optionAt(glm::vec2 point) const {
    if (!open_) return -1;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (optionRect(i).contains(point)) return i;
    return -1;
}

void Dropdown::pointerReleased(glm::vec2 point) {
    if (!open_) {
        open_ = covers(point);
        return;
    }
    // Looked up before closing, since optionAt() answers -1 for a closed list.
    const int option = optionAt(point);
    open_ = false;
    if (option >= 0 && option == pressedOption_) setValue(option);
}

} // namespace engine
