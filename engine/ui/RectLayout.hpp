#pragma once

#include "engine/ui/ScreenRect.hpp"

#include <glm/vec2.hpp>
#include <optional>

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

    // Where the widget is pinned instead on a landscape screen (wider than high), when that
    // differs: the anchor it is pivoted on and its position from there; its size stays. What sits
    // at the bottom centre of a portrait screen would lie over the ball, which stands low in a
    // landscape view.
    struct Pin {
        glm::vec2 anchor{0.5f};
        glm::vec2 position{0.0f};
    };
    std::optional<Pin> landscape;

    // Reference pixels to screen pixels: the canvas, turned to the screen's orientation (640 x 960
    // portrait, 960 x 640 landscape), is scaled to fit the screen in both directions.
    static float scaleFor(glm::vec2 screenSize);

    // The widget's rectangle on a screen of this many pixels.
    ScreenRect placeOn(glm::vec2 screenSize) const;
};

} // namespace engine
