#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/WorldContext.hpp"

#include <cstddef>
#include <cstdint>

namespace engine {

// A class's static reference to one of its objects (`inline static WorldSlot<GoalKeeper> share;`),
// kept per world: assigning, reading, `->`, testing and comparing reach the current world's slot.
// Weak, as a Handle: it reads as absent once its object is destroyed, and with no world current.
template <class T>
class WorldSlot {
public:
    constexpr WorldSlot() = default;
    WorldSlot(const WorldSlot&) = delete;
    WorldSlot& operator=(const WorldSlot&) = delete;

    // With no world current, an assignment is dropped.
    WorldSlot& operator=(T* object) {
        if (WorldContext* context = WorldContext::current()) set(*context, object);
        return *this;
    }
    WorldSlot& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

    T* get() const {
        const WorldContext* context = WorldContext::current();
        return context ? get(*context) : nullptr;
    }
    // The slot of a given world, current or not.
    T* get(const WorldContext& context) const { return static_cast<T*>(context.resolve(context.slot(key_.get()))); }
    void set(WorldContext& context, T* object) {
        context.setSlot(key_.get(), object ? static_cast<const Tracked*>(object)->trackedId() : TrackedId{});
    }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator Handle<T>() const { return Handle<T>(get()); }

    friend bool operator==(const WorldSlot& slot, const T* object) { return slot.get() == object; }
    friend bool operator==(const WorldSlot& slot, std::nullptr_t) { return slot.get() == nullptr; }

private:
    WorldContext::StaticKey key_;
};

} // namespace engine
