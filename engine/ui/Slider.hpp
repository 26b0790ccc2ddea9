#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

namespace engine {

// A value between a minimum and a maximum, dragged along a bar.
class Slider : public UiWidget {
public:
    Slider() = default;
    Slider(float minValue, float maxValue, float value = 0.0f);

    // Raised with the new value whenever a change moves it.
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Moves the value into the new range (notifying when that changes it).
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Rounds the value when switched on (notifying when that changes it).
    void setWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    // Clamped into the range and rounded to a whole number when asked; notifies on change only.
    void setValue(float value);
    void setValueWithoutNotify(float value) { value_ = constrain(value); }

    // The value as a fraction of the range: what the bar shows and a drag sets.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    // The knob is a disc as wide as the bar is high; its centre runs along the bar from half a
    // knob in from the left end to half a knob in from the right (screen pixels).
    glm::vec2 knobCentre() const;
    // The fraction a knob centred at screen x stands for.
    float fractionAt(float x) const;

    // A press on the bar puts the knob under the pointer, and the knob follows the drag.
    bool takesPress(glm::vec2 point) const override { return covers(point); }
    void pointerPressed(glm::vec2 point) override { setNormalizedValue(fractionAt(point.x)); }
    void pointerDragged(glm::vec2 point) override { setNormalizedValue(fractionAt(point.x)); }

private:
    float constrain(float value) const;
    float travel() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

} // namespace engine
