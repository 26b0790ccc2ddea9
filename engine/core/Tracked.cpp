#include "engine/core/Tracked.hpp"

namespace engine {

Tracked::Tracked() {
    auto& r = registry_;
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
    auto& r = registry_;
    auto& slot = r.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id_.index);
}

std::size_t Tracked::liveCount() {
    const auto& r = registry_;
    return r.slots.empty() ? 0 : r.slots.size() - 1 - r.freeSlots.size();
}

} // namespace engine
