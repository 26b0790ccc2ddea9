#include "engine/ui/RectLayout.hpp"

#include <algorithm>

namespace engine {

float RectLayout::scaleFor(glm::vec2 screenSize) {
    return std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
}

ScreenRect RectLayout::placeOn(glm::vec2 screenSize) const {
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
