#include "engine/ui/Dropdown.hpp"

#include <algorithm>

namespace engine {

int Dropdown::clampIndex(int index) const {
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

} // namespace engine
