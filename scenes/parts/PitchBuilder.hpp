#pragma once

namespace engine {
class World;
}

namespace scenes {

// The ground with its markings, the closed ring of stands and the boards behind the goal; what
// stops the launch ray is tagged "Obstacle".
void buildPitch(engine::World& world);

} // namespace scenes
