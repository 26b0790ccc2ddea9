#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/World.hpp"
#include "engine/core/WorldEvent.hpp"
#include "engine/core/WorldService.hpp"
#include "scenes/data/ClassDescription.hpp"

#include <concepts>
#include <initializer_list>
#include <type_traits>

namespace scenes {

// Fills the description of one class, next to the scene builder that adds it:
//
//     descriptions.add(Describe<game::Shoot>(shoot, "Shoot")
//                          .field("_speedMin", &game::Shoot::_speedMin)
//                          .event("EventShoot", game::Shoot::EventShoot)
//                          .operation("reset", [](game::Shoot& s) { s.reset(); }));
//
// A component's fields are those of the given instance and its operations run on its class's
// singleton (`T::share`, or what `singleton` returns for a class that keeps its own under another
// name), or on the described instance for a class that has none; a world service's operations
// run on the world's service.
template <class T>
class Describe {
public:
    using Signature = ClassDescription::Signature;
    using TraceFields = ClassDescription::TraceFields;
    using Singleton = T* (*)();

    Describe(T& component, std::string className,
             Singleton singleton = nullptr) requires std::derived_from<T, engine::Component>
        : instance_(&component), singleton_(singleton), description_(std::move(className), &component) {}
    explicit Describe(std::string className) requires std::derived_from<T, engine::WorldService>
        : description_(std::move(className), nullptr) {}

    // A field takes any value of its type (decimals within ±ValueSpec::kLargestTunable), or what
    // `spec` allows.
    template <class V>
    Describe& field(const std::string& name, V T::*member,
                    std::optional<ValueSpec> spec = std::nullopt) requires std::derived_from<T, engine::Component> {
        description_.addField(name, &(instance_->*member), spec.value_or(ValueSpec::of<V>()));
        return *this;
    }

    // A callback without arguments is traced with no fields, one with a single number or flag
    // as "value"; any other needs `toFields`, from its arguments to a TraceFields object.
    template <class... Args>
    Describe& event(const std::string& name, engine::Event<Args...>& event) {
        if constexpr (sizeof...(Args) == 0) {
            return this->event(name, event, [] { return TraceFields::object(); });
        } else {
            static_assert(sizeof...(Args) == 1 && (std::is_arithmetic_v<std::remove_cvref_t<Args>> && ...),
                          "say how this callback's arguments become trace fields");
            return this->event(name, event, [](Args... v) { return TraceFields{{"value", v...}}; });
        }
    }
    template <class... Args, class ToFields>
    Describe& event(const std::string& name, engine::Event<Args...>& event, ToFields toFields) {
        description_.addEvent(name, watching(event, toFields));
        return *this;
    }
    // A callback traced as a line named `name` alone, without the class (see ClassDescription::addLine).
    template <class... Args, class ToFields>
    Describe& line(const std::string& name, engine::Event<Args...>& event, ToFields toFields) {
        description_.addLine(name, watching(event, toFields));
        return *this;
    }
    // A static moment is watched in the described component's world.
    template <class... Args>
    Describe& event(const std::string& name,
                    const engine::WorldEvent<Args...>& event) requires std::derived_from<T, engine::Component> {
        return this->event(name, event.in(instance_->world().context()));
    }
    template <class... Args, class ToFields>
    Describe& event(const std::string& name, const engine::WorldEvent<Args...>& event,
                    ToFields toFields) requires std::derived_from<T, engine::Component> {
        return this->event(name, event.in(instance_->world().context()), toFields);
    }
    template <class... Args, class ToFields>
    Describe& line(const std::string& name, const engine::WorldEvent<Args...>& event,
                   ToFields toFields) requires std::derived_from<T, engine::Component> {
        return line(name, event.in(instance_->world().context()), toFields);
    }

    // An operation taking no arguments: `act(T&)`.
    template <class Act>
    Describe& operation(const std::string& name, Act act) {
        return operation(name, {Signature{}}, [act](T& target, const OperationArguments&) { act(target); });
    }
    // An operation taking any of the listed argument lists: `act(T&, const OperationArguments&)`.
    template <class Act>
    Describe& operation(const std::string& name, std::initializer_list<Signature> signatures, Act act) {
        description_.addOperation(
            name, signatures,
            [className = description_.className(), singleton = singleton_, instance = instanceRef(),
             act](engine::World& world, const OperationArguments& args) -> std::optional<std::string> {
                if constexpr (std::derived_from<T, engine::Component>) {
                    T* target = singletonOf(singleton, instance);
                    if (!target) return "the scene has no " + className;
                    if (!target->isStarted()) return className + " has not started yet";
                    act(*target, args);
                } else {
                    act(world.service<T>(), args);
                }
                return std::nullopt;
            });
        return *this;
    }

    operator const ClassDescription&() const { return description_; }

private:
    // The described component, weakly; nothing for a world service.
    auto instanceRef() const {
        if constexpr (std::derived_from<T, engine::Component>) {
            return engine::Handle<T>(instance_);
        } else {
            return nullptr;
        }
    }
    template <class Instance>
    static T* singletonOf(Singleton singleton, const Instance& instance) {
        if (singleton) return singleton();
        if constexpr (requires {
                          { T::share.get() } -> std::convertible_to<T*>;
                      })
            return T::share.get();
        return instance.get();
    }

    template <class... Args, class ToFields>
    static auto watching(engine::Event<Args...>& event, ToFields toFields) {
        return [&event, toFields](const std::string& full, ClassDescription::TraceSink sink) {
            const auto token = event.subscribe([full, toFields, sink](Args... args) { sink(full, toFields(args...)); });
            return ClassDescription::Unwatch([&event, token] { event.unsubscribe(token); });
        };
    }

    T* instance_ = nullptr;
    Singleton singleton_ = nullptr;
    ClassDescription description_;
};

} // namespace scenes
