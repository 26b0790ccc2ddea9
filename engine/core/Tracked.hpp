#pragma once

#include <cstddef>
#include <cstdint>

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

    // The live object an id names, or nullptr once it has been destroyed.
    static Tracked* resolve(TrackedId id);
    // Tracked objects alive now, in the whole process.
    static std::size_t liveCount();

private:
    TrackedId id_;
};

} // namespace engine
