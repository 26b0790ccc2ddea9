#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

#include <string>

namespace engine {

// A labelled push button. The app (or a script) drives it with the pointer: press when the
// pointer goes down on it, release when the pointer comes up on it, cancel when the pointer
// slides off. Only an interactable button that is shown reacts.
class Button : public UiWidget {
public:
    Button() = default;
    explicit Button(std::string text) : label(std::move(text)) {}

    std::string label;

    // A press released on the button, or a click().
    Event<> onClick;
    // Every frame while held, for controls that act as long as they are pressed.
    Event<> onHeld;

    bool interactable() const { return interactable_; }
    // Switching off drops a press in progress without a click.
    void setInteractable(bool interactable);

    void press();
    void release();
    void cancel() { held_ = false; }
    bool isHeld() const { return held_; }
    // A whole tap: press and release at once.
    void click();

    void onFrame() override;
    void onDisabled() override { held_ = false; }

private:
    bool reacts() const { return interactable_ && isActiveAndEnabled(); }

    bool interactable_ = true;
    bool held_ = false;
};

} // namespace engine
