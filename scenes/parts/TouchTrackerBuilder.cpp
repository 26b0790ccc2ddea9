/*
 * Registers the gesture tracker under the name "EventTouch", though the described type is the
 * announcer that relays it. The announcer's event becomes the "touch" trace line, and the two
 * operations are forwarded to the announcer.
 */
#include "scenes/parts/TouchTrackerBuilder.hpp"

#include "engine/core/World.hpp"
#include "game/kick/EventTouch.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/TouchAnnouncer.hpp"

namespace scenes {

void describeTouchTracker(engine::World& world) {
    // Fetched from the world as a service, so the trace has an event to watch before any tracker
    // exists.
    auto& announcer = world.service<TouchAnnouncer>();
    world.service<Descriptions>().add(Describe<TouchAnnouncer>("EventTouch")
                                          .line("touch", announcer.announced,
                                                [](const char* callback, game::EventTouch& t) {
                                                    // Position and delta are three-dimensional, but only
                                                    // x and y are traced: a position of (3, 4, 5) is
                                                    // written as 3 and 4.
                                                    const glm::vec3 at = t.currentPos();
                                                    const glm::vec3 delta = t.deltaPos();
                                                    return ClassDescription::TraceFields{
                                                        {"callback", callback},
                                                        {"phase", game::phaseName(t.phase())},
                                                        {"position", {at.x, at.y}},
                                                        {"delta", {delta.x, delta.y}}};
                                                })
                                          .operation("share", [](TouchAnnouncer& a) { a.share(); })
                                          .operation("quit", [](TouchAnnouncer& a) { a.quit(); }));
}

} // namespace scenes
