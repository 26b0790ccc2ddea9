/*
 * Relays the shared gesture tracker's callbacks through one event of its own, adding the name of
 * the callback raised. Calling share() finds the current tracker and connects to it if it is new;
 * quit() acts on the tracker connected last.
 */
#include "scenes/parts/TouchAnnouncer.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/kick/EventTouch.hpp"

#include <utility>

namespace scenes {

namespace {

using game::EventTouch;
using game::EventTouchDelegate;

// Pairs each name with a pointer to the member, so one loop can subscribe to them all. A callback
// left out of this table is not relayed.
constexpr std::pair<const char*, EventTouchDelegate EventTouch::*> kCallbacks[] = {
    {"eventTouch", &EventTouch::eventTouch},
    {"eventSwipeLeft", &EventTouch::eventSwipeLeft},
    {"eventSwipeRight", &EventTouch::eventSwipeRight},
    {"eventSwipeUp", &EventTouch::eventSwipeUp},
    {"eventSwipeDown", &EventTouch::eventSwipeDown},
    {"eventTap", &EventTouch::eventTap},
    {"eventTouchBegan", &EventTouch::eventTouchBegan},
    {"eventTouchStationary", &EventTouch::eventTouchStationary},
    {"eventTouchMoved", &EventTouch::eventTouchMoved},
    {"eventTouchEnded", &EventTouch::eventTouchEnded},
    {"eventTouchMultiTouchBegan", &EventTouch::eventTouchMultiTouchBegan},
    {"eventTouchMultiTouchEnded", &EventTouch::eventTouchMultiTouchEnded},
};

} // namespace

EventTouch& TouchAnnouncer::share() {
    EventTouch& tracker = EventTouch::share(world_);
    // Without this check a second call for the same tracker would subscribe again, and each
    // callback would be announced twice.
    if (relayed_.get() != &tracker) {
        for (const auto& [name, callback] : kCallbacks)
            (tracker.*callback).subscribe([this, name](EventTouch& t) { announced(name, t); });
        relayed_ = &tracker;
    }
    return tracker;
}

void TouchAnnouncer::quit() {
    // Uses the remembered tracker, since asking for the shared one could create it just to quit
    // it.
    if (EventTouch* tracker = relayed_.get(); tracker && !tracker->sceneObject().isDestroyed()) tracker->onQuit();
}

} // namespace scenes
