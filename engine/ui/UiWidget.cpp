#include "engine/ui/UiWidget.hpp"

#include "engine/core/World.hpp"

namespace engine {

ScreenRect UiWidget::screenRect() const {
    Screen& screen = world().screen();
    return layout.placeOn({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
}

} // namespace engine
