#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object: its world's handle table, its slot there and the slot's
// generation. Destroying the object bumps the generation, so every id that named it reads as
// absent; a table is never reused, so an id of another world names nothing here.
struct TrackedId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 never names a live object
    uint32_t table = 0;      // 0: no world's

    friend bool operator==(const TrackedId&, const TrackedId&) = default;
};

} // namespace engine
