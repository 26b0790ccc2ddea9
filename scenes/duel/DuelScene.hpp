#pragma once

namespace engine {
class World;
}

namespace scenes {

// The duel against the computer: pairs of kicks, the player's against the AI keeper from a new
// spot, then the computer's against the player in goal from the same spot 2 s later; a wall on
// every second pair; after five pairs the result. No new turn comes by itself: the match
// decides every one.
void buildDuelScene(engine::World& world);

} // namespace scenes
