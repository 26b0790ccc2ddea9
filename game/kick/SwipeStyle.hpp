#pragma once

#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace game {

// How the player's swipe kicks. Classic launches once the finger has risen far enough, toward what
// is under it then, and the rest of the swipe bends the ball. Point launches when the swipe ends
// (released, or the finger resting) toward the goal point under its end, lifted to that point's
// height and bent by how far the swipe's path curves from its chord.
enum class SwipeStyle { Classic = 0, Point = 1 };

namespace SwipeStyles {

// The player's choice in the store: 0 Classic, 1 Point; absent (or anything else) reads as Classic.
inline constexpr std::string_view kStoreKey = "swipe-style";

SwipeStyle stored(const engine::KeyValueStore& store);
void store(engine::KeyValueStore& store, SwipeStyle style);
const char* name(SwipeStyle style);

} // namespace SwipeStyles

} // namespace game
