#include "engine/ui/UiWidget.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

ScreenRect UiWidget::screenRect() const {
    Screen& screen = world().screen();
    return layout.placeOn({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
}

bool UiWidget::covers(glm::vec2 point) const {
    const ScreenRect rect = screenRect();
    return rect.size.x > 0.0f && rect.size.y > 0.0f && rect.contains(point);
}

void UiWidget::onSetUp() {
    world().service<UiSystem>();
}

} // namespace engine
