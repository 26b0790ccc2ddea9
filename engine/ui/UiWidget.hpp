#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <glm/vec2.hpp>

namespace engine {

// A user-interface element: a component with a place on the screen. Panels are plain scene
// objects; a widget shows while its object is active and the widget enabled.
//
// A press that starts on a shown widget that takes presses belongs to the user interface (see
// UiSystem): the widget gets the press, its moves and its release, and the game never sees it.
// Points are screen pixels, origin bottom left, as the pointer reports them.
class UiWidget : public Component {
public:
    RectLayout layout;

    // Where it sits on the world's screen now.
    ScreenRect screenRect() const;
    // The part of the screen it is laid out on, in pixels from the bottom left: all of it for an
    // overlay, otherwise the screen below its top inset.
    glm::vec2 layoutArea() const;
    // The point lies on the widget's rectangle (an empty rectangle covers nothing).
    bool covers(glm::vec2 point) const;

    // Whether a press starting at this point is this widget's. Labels and bars take none: a press
    // on them is the game's.
    virtual bool takesPress(glm::vec2 /*point*/) const { return false; }
    // Above every other widget while true, for presses and drawing alike (an open list).
    virtual bool onTop() const { return false; }
    // Laid out over the whole screen, insets included (what occupies the insets).
    virtual bool overlay() const { return false; }
    // The press it took: where it began, where it is in each later frame it is held, where it
    // ended. A widget hidden meanwhile hears no more of it.
    virtual void pointerPressed(glm::vec2 /*point*/) {}
    virtual void pointerDragged(glm::vec2 /*point*/) {}
    virtual void pointerReleased(glm::vec2 /*point*/) {}

    // Makes sure the world's UiSystem is there to hand presses out from the first frame on.
    void onSetUp() override;
};

} // namespace engine
