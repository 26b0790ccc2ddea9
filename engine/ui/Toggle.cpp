/*
 * Stores the switch's state and notifies only when it flips.
 */
#include "engine/ui/Toggle.hpp"

namespace engine {

void Toggle::setIsOn(bool isOn) {
    if (isOn == isOn_) return;
    isOn_ = isOn;
    onValueChanged.raise(isOn_);
}

} // namespace engine
