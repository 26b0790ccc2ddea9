#pragma once

#include "engine/core/Tracked.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// A multicast callback. Handlers run in the order they were added; a raise walks the list as it
// was when the raise began, so handlers may add or remove handlers safely. Bound members compare
// equal by (object, member), call through the member pointer (virtual members dispatch
// virtually), and are skipped once their engine object is destroyed, so a forgotten unsubscribe
// never calls into freed memory.
template <class... Args>
class Event {
public:
    using Token = uint64_t;

    // Created empty: a raise with no handler does nothing.
    Event() = default;

    struct HoldingEmptyHandler {};
    // Created holding one handler that does nothing, as a delegate initialised with `delegate {}`.
    explicit Event(HoldingEmptyHandler) { add<&Event::doNothing>(); }

    template <auto Member, class T>
    void add(T* object) {
        Handler h{object, &memberThunk<Member, T>, livenessOf(object), 0, nullptr};
        modify([&](std::vector<Handler>& list) { list.push_back(h); });
    }

    // Removes the first handler equal to (object, Member); does nothing when there is none.
    template <auto Member, class T>
    void remove(T* object) {
        removeFirst(object, &memberThunk<Member, T>);
    }

    template <auto Function>
    void add() {
        modify([&](std::vector<Handler>& list) { list.push_back({nullptr, &freeThunk<Function>, {}, 0, nullptr}); });
    }

    template <auto Function>
    void remove() {
        removeFirst(nullptr, &freeThunk<Function>);
    }

    // Subscribes any callable; such handlers are removed by the token returned here.
    Token subscribe(std::function<void(Args...)> callable) {
        const Token token = ++lastToken_;
        Handler h{nullptr, nullptr, {}, token, std::make_shared<std::function<void(Args...)>>(std::move(callable))};
        modify([&](std::vector<Handler>& list) { list.push_back(std::move(h)); });
        return token;
    }

    void unsubscribe(Token token) {
        modify([&](std::vector<Handler>& list) {
            std::erase_if(list, [&](const Handler& e) { return e.token == token; });
        });
    }

    void raise(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.callable) {
                (*h.callable)(args...);
            } else if (h.liveness.generation == 0 || Tracked::resolve(h.liveness)) {
                h.invoke(h.target, args...);
            }
        }
    }
    void operator()(Args... args) const { raise(args...); }

    // Handlers whose object is still alive (the empty handler counts).
    std::size_t count() const {
        if (!handlers_) return 0;
        std::size_t n = 0;
        for (const Handler& h : *handlers_)
            if (h.callable || h.liveness.generation == 0 || Tracked::resolve(h.liveness)) ++n;
        return n;
    }
    bool empty() const { return count() == 0; }
    // Handlers held, those of destroyed objects included (they stay until removed).
    std::size_t entries() const { return handlers_ ? handlers_->size() : 0; }

private:
    using Invoker = void (*)(void*, Args...);

    struct Handler {
        void* target = nullptr;
        Invoker invoke = nullptr;
        TrackedId liveness;
        Token token = 0;
        std::shared_ptr<std::function<void(Args...)>> callable;
    };

    static void doNothing(Args...) {}

    template <auto Member, class T>
    static void memberThunk(void* object, Args... args) {
        (static_cast<T*>(object)->*Member)(args...);
    }

    template <auto Function>
    static void freeThunk(void*, Args... args) {
        Function(args...);
    }

    template <class T>
    static TrackedId livenessOf(T* object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return object ? static_cast<const Tracked*>(object)->trackedId() : TrackedId{};
        } else {
            return {};
        }
    }

    void removeFirst(const void* target, Invoker invoke) {
        modify([&](std::vector<Handler>& list) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (!it->callable && it->target == target && it->invoke == invoke) {
                    list.erase(it);
                    return;
                }
            }
        });
    }

    // Copy-on-write keeps a raise in progress on the list it started with, and makes raising
    // itself allocation-free. The copy leaves out handlers of destroyed objects, so handlers
    // never removed (a component that subscribes at every scene load) do not pile up.
    template <class F>
    void modify(F&& change) {
        auto next =
            handlers_ ? std::make_shared<std::vector<Handler>>(*handlers_) : std::make_shared<std::vector<Handler>>();
        std::erase_if(*next, [](const Handler& h) {
            return !h.callable && h.liveness.generation != 0 && !Tracked::resolve(h.liveness);
        });
        change(*next);
        handlers_ = std::move(next);
    }

    std::shared_ptr<const std::vector<Handler>> handlers_;
    Token lastToken_ = 0;
};

} // namespace engine
