#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// Schedules, under `owner`, the striker's kick `after` seconds of game time from now, with the
// side, curve level and difficulty the striker holds when it kicks; none that falls due in a
// replay's turn (from "Replay" to the next new turn or kick).
void scheduleComputerKick(engine::SceneObject& owner, float after);

} // namespace game
