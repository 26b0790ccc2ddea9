#pragma once

namespace engine {
class World;
}

namespace scenes {

// The kick's recorders on their own object ("Replay"), and the replay panel: "Replay" and, while
// a replay runs, "Stop" in its place, at the bottom right above the keeper's buttons. Build it
// after the keeper and the camera rig, whose parts the recorders take when they start.
void buildReplay(engine::World& world);

} // namespace scenes
