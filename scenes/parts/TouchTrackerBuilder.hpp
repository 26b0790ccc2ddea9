#pragma once

namespace engine {
class World;
}

namespace scenes {

// Describes the gesture tracker, which no scene places: a scenario call "EventTouch.share"
// creates it, and from then on each callback it raises is a "touch" line of the trace.
void describeTouchTracker(engine::World& world);

} // namespace scenes
