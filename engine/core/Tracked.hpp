#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Identity of a live engine object. Each tracked object takes a slot in a process-wide table;
// destroying it bumps the slot's generation, so every id that named it reads as absent.
struct TrackedId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 never names a live object

    friend bool operator==(const TrackedId&, const TrackedId&) = default;
};

class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackedId trackedId() const { return id_; }

    // The live object an id names, or nullptr once it has been destroyed. Inline: every handle
    // read goes through it, thousands of times a frame.
    static Tracked* resolve(TrackedId id) {
        if (id.index == 0 || id.index >= registry_.slots.size()) return nullptr;
        const Slot& slot = registry_.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Tracked objects alive now, in the whole process.
    static std::size_t liveCount();

private:
    struct Slot {
        Tracked* object = nullptr;
        uint32_t generation = 1;
    };
    struct Registry {
        std::vector<Slot> slots; // slot 0, made with the first object, is never handed out
        std::vector<uint32_t> freeSlots;
    };
    // Constant-initialised, so it exists before any object and outlives every static one, and a
    // look-up needs no first-use check.
    static constinit inline Registry registry_{};

    TrackedId id_;
};

} // namespace engine
