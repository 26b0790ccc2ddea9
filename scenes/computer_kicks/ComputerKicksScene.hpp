#pragma once

namespace engine {
class World;
}

namespace scenes {

// The computer takes every kick against the AI keeper, seen from behind the ball: a kick 1.5 s
// after each new turn, a new turn 1.5 s after each verdict. Touches do not kick.
void buildComputerKicksScene(engine::World& world);

} // namespace scenes
