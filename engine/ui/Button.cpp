/*
 * Turns pointer events and direct calls into clicks: a press sets `held_`, and a release clicks
 * only if that press is still held and the button still reacts.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) held_ = false;
}

void Button::press() {
    if (reacts()) held_ = true;
}

void Button::release() {
    if (!held_) return;
    held_ = false;
    if (reacts()) raiseClick();
}

void Button::click() {
    if (!reacts()) return;
    held_ = false;
    raiseClick();
}

void Button::raiseClick() {
    world().service<UiSystem>().buttonClicked.raise(*this);
    onClick.raise();
}

void Button::pointerDragged(glm::vec2 point) {
    // Sliding back on does not resume the press, since only press() sets `held_` again.
    if (!covers(point)) cancel();
}

void Button::pointerReleased(glm::vec2 point) {
    if (covers(point)) {
        release();
    } else {
        cancel();
    }
}

void Button::onFrame() {
    if (held_) onHeld.raise();
}

} // namespace engine
