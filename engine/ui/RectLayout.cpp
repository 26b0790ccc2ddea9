#include "engine/ui/RectLayout.hpp"

#include <algorithm>

namespace engine {

float RectLayout::scaleFor(glm::vec2 screenSize) {
    // The canvas turns with the screen: a landscape screen fits it lying down (960 x 640), so
    // that a wide, low window keeps its text readable rather than shrinking it to the height.
    const float shorter = std::min(screenSize.x, screenSize.y);
    const float longer = std::max(screenSize.x, screenSize.y);
    return std::min(shorter / kReferenceWidth, longer / kReferenceHeight);
}

ScreenRect RectLayout::placeOn(glm::vec2 screenSize) const {
    if (landscape && screenSize.x > screenSize.y) {
        RectLayout pinned = *this;
        pinned.landscape.reset();
        pinned.anchorMin = pinned.anchorMax = pinned.pivot = landscape->anchor;
        pinned.position = landscape->position;
        return pinned.placeOn(screenSize);
    }
    const float scale = scaleFor(screenSize);
    if (scale <= 0.0f) return {};
    // Work in canvas units (reference pixels), then scale to the screen.
    const glm::vec2 canvas = screenSize / scale;
    const glm::vec2 anchorLow = anchorMin * canvas;
    const glm::vec2 span = (anchorMax - anchorMin) * canvas;
    const glm::vec2 widgetSize = span + size;
    const glm::vec2 pivotPoint = anchorLow + span * pivot + position;
    return {(pivotPoint - pivot * widgetSize) * scale, widgetSize * scale};
}

} // namespace engine
