#pragma once

#include "engine/ui/ScreenRect.hpp"

#include <glm/vec2.hpp>

namespace engine {

// Where a widget sits. Anchors are fractions of the screen (0,0 bottom left, 1,1 top right);
// position and size are in reference pixels of a 640 x 960 portrait canvas. A widget whose two
// anchors coincide keeps its size and sits at position from the anchor; anchors apart stretch it
// with the screen, and size is then added to the stretched span. The pivot (fractions of the
// widget) is the point that position places.
struct RectLayout {
    static constexpr float kReferenceWidth = 640.0f;
    static constexpr float kReferenceHeight = 960.0f;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{160.0f, 40.0f};

    // Reference pixels to screen pixels: the canvas, turned to the screen's orientation (640 x 960
    // portrait, 960 x 640 landscape), is scaled to fit the screen in both directions.
    static float scaleFor(glm::vec2 screenSize);

    // The widget's rectangle on a screen of this many pixels.
    ScreenRect placeOn(glm::vec2 screenSize) const;
};

} // namespace engine
