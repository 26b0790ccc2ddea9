#pragma once

namespace engine {
class World;
}

namespace scenes {

// The ground, and the stands and boards around the goal that stop the launch ray ("Obstacle").
void buildPitch(engine::World& world);

} // namespace scenes
