#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/WorldContext.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// A static moment (`inline static WorldEvent<> EventShoot;`) kept per world: adding, removing,
// subscribing and raising reach the current world's Event, made on its first use there as this
// declares it (empty, or holding one empty handler). With no world current, nothing is added
// and a raise calls nothing.
template <class... Args>
class WorldEvent {
public:
    using Token = typename Event<Args...>::Token;
    using HoldingEmptyHandler = typename Event<Args...>::HoldingEmptyHandler;

    constexpr WorldEvent() = default;
    constexpr explicit WorldEvent(HoldingEmptyHandler) : holdingEmptyHandler_(true) {}
    WorldEvent(const WorldEvent&) = delete;
    WorldEvent& operator=(const WorldEvent&) = delete;

    // The current world's event, or null with none current.
    Event<Args...>* here() const {
        WorldContext* context = WorldContext::current();
        return context ? &in(*context) : nullptr;
    }
    // A given world's event, current or not.
    Event<Args...>& in(WorldContext& context) const {
        const uint32_t k = key_.get();
        if (auto* held = static_cast<Held*>(context.moment(k))) return held->event;
        auto made = holdingEmptyHandler_ ? std::make_unique<Held>(HoldingEmptyHandler{}) : std::make_unique<Held>();
        return static_cast<Held&>(context.setMoment(k, std::move(made))).event;
    }

    template <auto Member, class T>
    void add(T* object) const {
        if (auto* e = here()) e->template add<Member>(object);
    }
    template <auto Member, class T>
    void remove(T* object) const {
        if (auto* e = here()) e->template remove<Member>(object);
    }
    template <auto Function>
    void add() const {
        if (auto* e = here()) e->template add<Function>();
    }
    template <auto Function>
    void remove() const {
        if (auto* e = here()) e->template remove<Function>();
    }
    // 0 with no world current; unsubscribing 0 does nothing.
    Token subscribe(std::function<void(Args...)> callable) const {
        auto* e = here();
        return e ? e->subscribe(std::move(callable)) : Token{0};
    }
    void unsubscribe(Token token) const {
        if (auto* e = here()) e->unsubscribe(token);
    }

    void raise(Args... args) const {
        if (auto* e = here()) e->raise(args...);
    }
    void operator()(Args... args) const { raise(args...); }

    std::size_t count() const {
        auto* e = here();
        return e ? e->count() : 0;
    }
    bool empty() const { return count() == 0; }
    std::size_t entries() const {
        auto* e = here();
        return e ? e->entries() : 0;
    }

private:
    struct Held : WorldContext::Moment {
        Held() = default;
        explicit Held(HoldingEmptyHandler tag) : event(tag) {}
        Event<Args...> event;
    };

    bool holdingEmptyHandler_ = false;
    WorldContext::StaticKey key_;
};

} // namespace engine
