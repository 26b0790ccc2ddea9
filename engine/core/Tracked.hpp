#pragma once

#include "engine/core/TrackedId.hpp"
#include "engine/core/WorldContext.hpp"

#include <cstddef>

namespace engine {

// An engine object that handles can name. Each takes a slot in its world's handle table (see
// WorldContext); one made while no world is current takes none, and handles to it read as absent.
class Tracked {
public:
    // In the current world's table.
    Tracked();
    explicit Tracked(WorldContext& context);
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackedId trackedId() const { return id_; }

    // The live object an id names in the current world, or nullptr once it has been destroyed,
    // with no world current, or when it is another world's.
    static Tracked* resolve(TrackedId id) {
        const WorldContext* context = WorldContext::current();
        return context ? context->resolve(id) : nullptr;
    }
    // Tracked objects alive now in the current world.
    static std::size_t liveCount();

private:
    WorldContext* context_;
    TrackedId id_;
};

} // namespace engine
