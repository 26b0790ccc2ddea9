#include "engine/core/Tracked.hpp"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Tracked* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots; // slot 0, made with the first object, is never handed out
    std::vector<uint32_t> freeSlots;
};

// Constant-initialised, so it exists before any object and outlives every static one, and a
// handle's look-up (several hundred a frame) needs no first-use check.
constinit Registry gRegistry;

Registry& registry() {
    return gRegistry;
}

} // namespace

Tracked::Tracked() {
    auto& r = registry();
    uint32_t index;
    if (r.slots.empty()) r.slots.emplace_back();
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
}

Tracked::~Tracked() {
    auto& r = registry();
    auto& slot = r.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id_.index);
}

std::size_t Tracked::liveCount() {
    const auto& r = registry();
    return r.slots.empty() ? 0 : r.slots.size() - 1 - r.freeSlots.size();
}

Tracked* Tracked::resolve(TrackedId id) {
    auto& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const auto& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace engine
