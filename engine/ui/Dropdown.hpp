#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

#include <string>
#include <vector>

namespace engine {

// A choice of one option from a list, shown by its caption. A tap on it opens the list, one row
// per option as tall as the box, below it (above it where the screen ends); while open the list
// lies over everything and takes every press: a tap on a row chooses that option, and any tap
// closes the list.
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

    bool isOpen() const { return open_; }
    // Where the list shows the option (screen pixels).
    ScreenRect optionRect(int index) const;
    // The option whose row lies under the point while the list is open, or -1.
    int optionAt(glm::vec2 point) const;

    bool takesPress(glm::vec2 point) const override { return open_ || covers(point); }
    bool onTop() const override { return open_; }
    void pointerPressed(glm::vec2 point) override { pressedOption_ = optionAt(point); }
    void pointerReleased(glm::vec2 point) override;
    void onDisabled() override { open_ = false; }

private:
    int clampIndex(int index) const;

    std::vector<std::string> options_;
    int value_ = 0;
    bool open_ = false;
    int pressedOption_ = -1;
};

} // namespace engine
