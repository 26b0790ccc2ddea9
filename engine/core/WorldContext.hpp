#pragma once

#include "engine/core/TrackedId.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Tracked;
class World;

// What one world's game shares among its classes: the handle table its handles resolve in, the
// classes' slots (`GoalKeeper::share` ...) and the match moments. The static names of those are
// thin accessors (WorldSlot, WorldEvent) to the current world's, so several worlds run in one
// process, each on its own thread, sharing nothing mutable.
//
// Each thread has a current world: the one it created last, ran a frame of or built a scene in
// last (see World). A world being destroyed hands "current" back to the one that was current when
// it was created, if that one still lives. With no world current, slots and handles read as absent
// and moments neither hold nor call anything.
class WorldContext {
public:
    explicit WorldContext(World& world);
    ~WorldContext();
    WorldContext(const WorldContext&) = delete;
    WorldContext& operator=(const WorldContext&) = delete;

    World& world() const { return world_; }
    // Never reused in the process: ids that name this table carry it.
    uint32_t serial() const { return serial_; }

    // This thread's current world, or null.
    static WorldContext* current() { return current_.load(std::memory_order_relaxed); }
    // Current on this thread from now on.
    void makeCurrent();

    // Current on this thread while it exists; then whichever was current before is again.
    class Scope {
    public:
        explicit Scope(WorldContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class WorldContext;
        WorldContext* previous_;
        Scope* outer_;
    };

    // The handle table: a slot per tracked object, its generation bumped when the object goes.
    TrackedId track(Tracked& object);
    void untrack(TrackedId id);
    // Inline: every handle read goes through it, thousands of times a frame.
    Tracked* resolve(TrackedId id) const {
        if (id.table != serial_ || id.index >= handles_.size()) return nullptr;
        const HandleSlot& slot = handles_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Tracked objects alive now in this world.
    std::size_t trackedCount() const;

    // The key of one static slot or moment, the same in every world: handed out on its first use,
    // from 1, so that a static needs no registration.
    class StaticKey {
    public:
        constexpr StaticKey() = default;
        StaticKey(const StaticKey&) = delete;
        StaticKey& operator=(const StaticKey&) = delete;

        uint32_t get() const {
            uint32_t k = value_.load(std::memory_order_relaxed);
            if (k == 0) {
                const uint32_t fresh = newKey();
                k = value_.compare_exchange_strong(k, fresh, std::memory_order_relaxed) ? fresh : k;
            }
            return k;
        }

    private:
        mutable std::atomic<uint32_t> value_{0};
    };

    // Named slots: the object a class keeps under a static name, here.
    TrackedId slot(uint32_t key) const { return key < slots_.size() ? slots_[key] : TrackedId{}; }
    void setSlot(uint32_t key, TrackedId id);

    // Moments: one event object per static moment, made by the moment on first use here.
    struct Moment {
        virtual ~Moment() = default;
    };
    Moment* moment(uint32_t key) const { return key < moments_.size() ? moments_[key].get() : nullptr; }
    Moment& setMoment(uint32_t key, std::unique_ptr<Moment> moment);

private:
    struct HandleSlot {
        Tracked* object = nullptr;
        uint32_t generation = 1;
    };

    static void setCurrent(WorldContext* context);
    static uint32_t newKey();

    // Constant-initialised: a read needs no first-use check.
    static constinit inline thread_local std::atomic<WorldContext*> current_{nullptr};
    static constinit inline thread_local Scope* innermost_ = nullptr;

    World& world_;
    const uint32_t serial_;
    WorldContext* previous_ = nullptr; // current when this one was made; kept alive or null
    std::vector<HandleSlot> handles_;  // slot 0, made with the first object, is never handed out
    std::vector<uint32_t> freeHandles_;
    std::vector<TrackedId> slots_;
    std::vector<std::unique_ptr<Moment>> moments_;
};

} // namespace engine
