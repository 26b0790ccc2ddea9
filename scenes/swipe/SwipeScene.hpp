#pragma once

namespace engine {
class World;
}

namespace scenes {

// The player kicks against the AI keeper; the next turn follows on its own after each verdict.
// Its data comes from "config/swipe", which the play scenes share.
void buildSwipeScene(engine::World& world);

} // namespace scenes
