#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

namespace engine {

// An on/off switch with a check mark.
class Toggle : public UiWidget {
public:
    Toggle() = default;
    explicit Toggle(bool isOn) : isOn_(isOn) {}

    // Raised with the new state whenever it changes.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool isOn);
    void setIsOnWithoutNotify(bool isOn) { isOn_ = isOn; }
    // What a tap does: flips the state.
    void click() { setIsOn(!isOn_); }

    // A press that starts on it and is released on it flips it.
    bool takesPress(glm::vec2 point) const override { return covers(point); }
    void pointerReleased(glm::vec2 point) override {
        if (covers(point)) click();
    }

private:
    bool isOn_ = false;
};

} // namespace engine
