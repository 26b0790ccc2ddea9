#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

#include <string>
#include <vector>

namespace engine {

// A choice of one option from a list, shown by its caption.
class Dropdown : public UiWidget {
public:
    Dropdown() = default;
    explicit Dropdown(std::vector<std::string> options) : options_(std::move(options)) {}

    // Raised with the new index whenever the choice changes.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    // Keeps the choice within the new list, without notifying.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    // Clamped to the options' indices; notifies on change only.
    void setValue(int index);

    // The chosen option's text; empty with no options.
    std::string captionText() const;

private:
    int clampIndex(int index) const;

    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace engine
