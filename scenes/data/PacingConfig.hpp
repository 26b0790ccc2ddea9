#pragma once

namespace engine {
class World;
}

namespace scenes {

// Sets the world's pacing from config/pacing.json ({"classic": false} as shipped): the setting the
// window plays at. A scenario says its own pacing ("classic"), so a scripted run does not read it.
void readPacingConfig(engine::World& world);

} // namespace scenes
