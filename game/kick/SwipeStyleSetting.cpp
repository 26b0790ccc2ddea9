/*
 * Keeps a button's label in step with the stored swipe style, reading the store afresh each time
 * so that no copy here can go stale.
 */
#include "game/kick/SwipeStyleSetting.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "game/kick/SwipeStyle.hpp"

#include <string>

namespace game {

void SwipeStyleSetting::onStart() {
    show();
}

void SwipeStyleSetting::toggle() {
    engine::KeyValueStore& store = world().service<engine::StoreService>().store();
    const SwipeStyle now = SwipeStyles::stored(store);
    // An absent or stray value reads as Classic, so the first toggle then writes 1, Point.
    SwipeStyles::store(store, now == SwipeStyle::Point ? SwipeStyle::Classic : SwipeStyle::Point);
    show();
}

void SwipeStyleSetting::show() {
    engine::Button* button = _button.get();
    if (!button) return;
    const SwipeStyle style = SwipeStyles::stored(world().service<engine::StoreService>().store());
    button->label = std::string("Swipe: ") + SwipeStyles::name(style);
}

} // namespace game
