/*
 * Delivers queued widget actions and then the pointer at each input step. typeText and eraseText
 * only queue work through post, so text reaches a field in the same pass as scripted clicks. A
 * press is hit-tested once, when it begins; pressed_ then ties its drags and release to that
 * widget, wherever the pointer goes.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/TextField.hpp"

namespace engine {

std::vector<UiWidget*> UiSystem::widgets() const {
    return world_.activeComponents<UiWidget>();
}

UiWidget* UiSystem::widgetAt(glm::vec2 point) const {
    UiWidget* found = nullptr;
    for (UiWidget* widget : widgets()) {
        if (!widget->takesPress(point)) continue;
        // A later widget wins unless the one found is on top and it is not: an open list keeps the
        // press from a button added after it.
        if (!found || widget->onTop() || !found->onTop()) found = widget;
    }
    return found;
}

TextField* UiSystem::focusedField() const {
    UiWidget* widget = focused_.get();
    // The cast holds because focus takes nothing but a TextField. A hidden field keeps its handle,
    // so showing it again restores the focus.
    return widget && widget->isActiveAndEnabled() ? static_cast<TextField*>(widget) : nullptr;
}

void UiSystem::focus(TextField* field) {
    focused_ = field;
}

void UiSystem::typeText(std::string text) {
    if (TextField* field = focusedField()) post(*field, [text = std::move(text)](TextField& f) { f.type(text); });
}

void UiSystem::eraseText() {
    if (TextField* field = focusedField()) post(*field, [](TextField& f) { f.erase(); });
}

void UiSystem::inputStep() {
    // Actions posted while these run wait for the next frame.
    std::vector<Action> due;
    due.swap(queue_);
    for (Action& action : due)
        if (UiWidget* widget = action.widget.get(); widget && widget->isActiveAndEnabled()) action.apply(*widget);
    routePointer();
}

void UiSystem::routePointer() {
    Input& input = world_.input();
    const glm::vec2 at(input.pointerPosition());
    const bool began = input.pointerDown();
    // Pressed and released within the frame: the release follows the press. A release with a
    // new press held after it ended the previous press first.
    const bool tapped = began && input.pointerUp() && !input.pointerHeld();
    if (input.pointerUp() && !tapped) endPress(at);
    if (began) {
        pressed_ = widgetAt(at);
        if (UiWidget* widget = pressed_.get()) {
            input.capturePress();
            widget->pointerPressed(at);
        }
    } else if (input.pointerHeld()) {
        if (UiWidget* widget = pressed_.get(); widget && widget->isActiveAndEnabled()) widget->pointerDragged(at);
    }
    if (tapped) endPress(at);
}

void UiSystem::endPress(glm::vec2 point) {
    if (UiWidget* widget = pressed_.get(); widget && widget->isActiveAndEnabled()) widget->pointerReleased(point);
    // Cleared even when the widget is hidden, so no later drag reaches it.
    pressed_ = nullptr;
}

} // namespace engine
