#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/ScreenRect.hpp"

namespace engine {

// A user-interface element: a component with a place on the screen. Panels are plain scene
// objects; a widget shows while its object is active and the widget enabled.
class UiWidget : public Component {
public:
    RectLayout layout;

    // Where it sits on the world's screen now.
    ScreenRect screenRect() const;
};

} // namespace engine
