#pragma once

namespace engine {
class World;
}

namespace game {
class SlowMotion;
}

namespace scenes {

// Slow motion on its own object ("SlowMotion"), which it moves to the goal centre itself.
game::SlowMotion& buildSlowMotion(engine::World& world);

} // namespace scenes
