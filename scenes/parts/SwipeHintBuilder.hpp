#pragma once

namespace engine {
class World;
}

namespace game {
class SwipeHint;
}

namespace scenes {

// The hint that teaches the swipe: "Swipe up from the ball" ("SwipeHintLabel") in large type
// above the turn buttons and the ghost fingertip ("SwipeHintFinger"), with their keeper
// "SwipeHint". For the scenes where the player kicks.
game::SwipeHint& buildSwipeHint(engine::World& world);

} // namespace scenes
