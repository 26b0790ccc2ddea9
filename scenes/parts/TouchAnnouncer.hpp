#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

namespace engine {
class World;
}

namespace game {
class EventTouch;
}

namespace scenes {

// Passes on every callback the shared gesture tracker raises, whichever tracker is shared now,
// through one callback that lasts as long as the world: a trace watches this one, since the
// tracker's own callbacks go with it when it is destroyed.
class TouchAnnouncer : public engine::WorldService {
public:
    explicit TouchAnnouncer(engine::World& world) : world_(world) {}

    // The shared tracker, created when there is none; its callbacks are passed on from now.
    game::EventTouch& share();
    // The shared tracker's quit step; nothing when no tracker is shared.
    void quit();

    // (the tracker's callback, the tracker) for each callback raised.
    engine::Event<const char*, game::EventTouch&> announced;

private:
    engine::World& world_;
    engine::Handle<game::EventTouch> relayed_;
};

} // namespace scenes
