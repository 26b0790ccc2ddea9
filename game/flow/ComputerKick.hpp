#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// Schedules, under `owner`, the striker's kick `after` seconds of game time from now, with the
// side, curve level and difficulty the striker holds when it kicks; none while a replay runs.
void scheduleComputerKick(engine::SceneObject& owner, float after);

} // namespace game
