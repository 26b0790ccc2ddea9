#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace engine {

// A labelled push button. A press that starts on it presses it; sliding off lets go without a
// click, and only a release on the button clicks. Only an interactable button that is shown
// reacts, and only such a button keeps a press from the game.
class Button : public UiWidget {
public:
    Button() = default;
    explicit Button(std::string text) : label(std::move(text)) {}

    std::string label;
    // A second, smaller line under the label; empty for none.
    std::string caption;
    // The face's own colour in place of the palette's (a level already won), while it is neither
    // held nor switched off.
    std::optional<glm::vec4> face;
    // Ringed to draw the eye (the next level to play).
    bool highlighted = false;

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

    bool takesPress(glm::vec2 point) const override { return interactable_ && covers(point); }
    void pointerPressed(glm::vec2) override { press(); }
    void pointerDragged(glm::vec2 point) override;
    void pointerReleased(glm::vec2 point) override;

    void onFrame() override;
    void onDisabled() override { held_ = false; }

private:
    bool reacts() const { return interactable_ && isActiveAndEnabled(); }
    void raiseClick();

    bool interactable_ = true;
    bool held_ = false;
};

} // namespace engine
