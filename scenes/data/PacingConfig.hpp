#pragma once

namespace engine {
class World;
}

namespace scenes {

// Sets the world's pacing from config/pacing.json ({"classic": false} as shipped): the setting the
// window plays at. A scenario's own "classic" key goes over it.
void readPacingConfig(engine::World& world);

} // namespace scenes
