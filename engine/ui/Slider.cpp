/*
 * Keeps a bounded value and maps it to and from the knob's place on the bar. Changes of range,
 * rounding or value go through constrain, and setValue raises the event only when the result
 * differs. knobCentre and fractionAt are inverses over the same travel.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(float minValue, float maxValue, float value) : min_(minValue), max_(maxValue) {
    value_ = constrain(value);
}

float Slider::constrain(float value) const {
    // A reversed range (min above max) still bounds the value.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    setValue(value_);
}

void Slider::setWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    setValue(value_);
}

void Slider::setValue(float value) {
    const float next = constrain(value);
    if (next == value_) return;
    value_ = next;
    onValueChanged.raise(value_);
}

float Slider::normalizedValue() const {
    // A range of no width would divide by zero, so it reads as 0.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(min_ + std::clamp(fraction, 0.0f, 1.0f) * (max_ - min_));
}

float Slider::travel() const {
    const ScreenRect rect = screenRect();
    // A 200 x 20 bar gives 180. The floor of 1 keeps fractionAt from dividing by zero on a square
    // bar.
    return std::max(rect.size.x - rect.size.y, 1.0f);
}

glm::vec2 Slider::knobCentre() const {
    const ScreenRect rect = screenRect();
    return {rect.min.x + 0.5f * rect.size.y + normalizedValue() * travel(), rect.center().y};
}

float Slider::fractionAt(float x) const {
    const ScreenRect rect = screenRect();
    return std::clamp((x - rect.min.x - 0.5f * rect.size.y) / travel(), 0.0f, 1.0f);
}

} // namespace engine
