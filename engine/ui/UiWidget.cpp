/*
 * Turns a widget's layout into screen pixels, leaving out the top inset except for overlays.
 */
#include "engine/ui/UiWidget.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

glm::vec2 UiWidget::layoutArea() const {
    const Screen& screen = world().screen();
    const int inset = overlay() ? 0 : screen.topInset();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height() - inset)};
}

ScreenRect UiWidget::screenRect() const {
    return layout.placeOn(layoutArea());
}

bool UiWidget::covers(glm::vec2 point) const {
    const ScreenRect rect = screenRect();
    // Edges count as inside, so without the size check an empty rectangle would cover its own
    // corner.
    return rect.size.x > 0.0f && rect.size.y > 0.0f && rect.contains(point);
}

void UiWidget::onSetUp() {
    world().service<UiSystem>();
}

} // namespace engine
