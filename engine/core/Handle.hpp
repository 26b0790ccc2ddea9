#pragma once

#include "engine/core/Tracked.hpp"

#include <type_traits>

namespace engine {

// A weak reference to a scene object or component: reads as absent once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? static_cast<const Tracked*>(object)->trackedId() : TrackedId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return static_cast<T*>(Tracked::resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.alive(); }

private:
    TrackedId id_;
};

} // namespace engine
