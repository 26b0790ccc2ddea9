#include "game/kick/SwipeStyle.hpp"

#include "engine/store/KeyValueStore.hpp"

namespace game::SwipeStyles {

SwipeStyle stored(const engine::KeyValueStore& store) {
    // Only the two known values count; a stray number in the file leaves the default style.
    return store.getInt(kStoreKey, 0) == 1 ? SwipeStyle::Point : SwipeStyle::Classic;
}

void store(engine::KeyValueStore& store, SwipeStyle style) {
    store.setInt(kStoreKey, style == SwipeStyle::Point ? 1 : 0);
}

const char* name(SwipeStyle style) {
    return style == SwipeStyle::Point ? "Point" : "Classic";
}

} // namespace game::SwipeStyles
