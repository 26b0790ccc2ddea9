#pragma once

namespace engine {
class World;
}

namespace scenes {

// The player's kicks against an empty goal: pitch, goal, ball and cameras, with its data from
// "config/swipe".
void buildSwipeScene(engine::World& world);

} // namespace scenes
