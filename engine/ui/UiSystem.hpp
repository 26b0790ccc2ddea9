#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"
#include "engine/ui/UiWidget.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Button;
class TextField;
class TextLabel;
class World;

// The world's user interface as a whole: what the app draws, what the trace reports, and who
// owns a press. At the input step of each frame it delivers the widget actions queued since the
// last frame, then hands the pointer to the widgets: a press that starts on a shown widget that
// takes presses is captured (Input::capturePress) and that widget follows it to its release.
// Window and scenario go through this one hit test alike.
class UiSystem : public WorldService {
public:
    explicit UiSystem(World& world) : world_(world) {}

    // Whether folded-away panels (PanelFold) stand open: a scene's fold starts as this says and
    // sets it when it opens or folds, so the next scene's panels come as the player left them.
    // Open unless the program says otherwise: a scenario's script reaches panel widgets by name.
    bool panelsOpen = true;

    // Raised whenever a label's text actually changes.
    Event<TextLabel&> textChanged;
    // Raised for every click of any button, before its own handlers, so that what every press
    // shares (its click sound) lives in one place.
    Event<Button&> buttonClicked;

    // Active, enabled widgets in scene order (objects as created, components as added), so that
    // later widgets draw over earlier ones. Valid until the end of the frame.
    std::vector<UiWidget*> widgets() const;

    // The shown widget a press at this point (screen pixels, origin bottom left) goes to: the
    // topmost that takes it, where later widgets lie over earlier ones and open lists over all.
    // Null when the press is the game's.
    UiWidget* widgetAt(glm::vec2 point) const;
    // The widget that took the press in progress, if any.
    UiWidget* pressedWidget() const { return pressed_.get(); }

    // Queues an action on a widget (a scenario's click, slider or toggle entry) for the next
    // input step, so that its handlers run inside the frame; dropped if the widget is gone or
    // hidden by then, as a tap on it would be.
    template <class W, class F>
    void post(W& widget, F action) {
        static_assert(std::is_base_of_v<UiWidget, W>);
        queue_.push_back({&widget, [action = std::move(action)](UiWidget& w) { action(static_cast<W&>(w)); }});
    }
    std::size_t queuedActions() const { return queue_.size(); }

    // The text field the keyboard types into: the last one pressed, while it is shown.
    TextField* focusedField() const;
    void focus(TextField* field);
    // What the keyboard brings, for the focused field at the next input step (nothing without one).
    void typeText(std::string text);
    void eraseText();

    void inputStep() override;

private:
    struct Action {
        Handle<UiWidget> widget;
        std::function<void(UiWidget&)> apply;
    };

    void routePointer();
    void endPress(glm::vec2 point);

    World& world_;
    Handle<UiWidget> pressed_;
    Handle<UiWidget> focused_;
    std::vector<Action> queue_;
};

} // namespace engine
