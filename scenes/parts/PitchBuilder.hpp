#pragma once

namespace engine {
class World;
}

namespace scenes {

// The ground with its markings, the closed ring of stands and the boards behind the goal; what
// stops the launch ray is tagged "Obstacle".
void buildPitch(engine::World& world);
// The outskirts beyond the stands: ground on every side and an unseen boundary round it, so that a
// ball flung over a stand comes down behind it and stays in the world instead of falling off its
// edge. Built after the scene's other bodies, which so keep their places in the physics world's
// order (the order contacts are solved in).
void buildOutskirts(engine::World& world);

} // namespace scenes
