#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "scenes/data/OperationArguments.hpp"
#include "scenes/data/TraceFields.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// What one class of a scene shows to the outside: its tunable fields ("Class.field"), its static
// callbacks with the trace fields their arguments become ("Class.EventName"), and the operations
// a scenario may call ("Class.operation") with their typed arguments. The scene builder that adds
// the class fills it once (see Describe); scene data, the trace and the scenario runner read it.
class ClassDescription {
public:
    using Target = std::variant<float*, int*, bool*>;
    using TraceFields = scenes::TraceFields;
    using TraceSink = std::function<void(const std::string& event, const TraceFields& fields)>;
    using Unwatch = std::function<void()>;
    using Signature = std::vector<ValueSpec>;
    // Runs an operation whose arguments fit one of its signatures; an error when its target is
    // missing or has not started.
    using Run = std::function<std::optional<std::string>(engine::World&, const OperationArguments&)>;

    struct Field {
        std::string name;
        Target target;
        ValueSpec spec;
    };
    struct Event {
        std::string name;
        // Subscribes the sink to the callback; the result unsubscribes it.
        std::function<Unwatch(TraceSink)> watch;
    };
    struct Operation {
        std::string name;
        std::vector<Signature> signatures; // the argument lists accepted
        Run run;
    };

    // `owner`: the described instance, whose fields these are; none for a world service.
    ClassDescription(std::string className, engine::Component* owner)
        : className_(std::move(className)), owner_(owner), owned_(owner != nullptr) {}

    const std::string& className() const { return className_; }
    // Whether the fields still resolve: false once the described instance is destroyed.
    bool alive() const { return !owned_ || owner_.alive(); }
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Event>& events() const { return events_; }
    const std::vector<Operation>& operations() const { return operations_; }

    // Names are the member's own ("_speedMin"); the description prefixes the class.
    void addField(const std::string& name, Target target, ValueSpec spec) {
        fields_.push_back({qualified(name), target, spec});
    }
    // `watch` subscribes a sink that takes the event's full name.
    void addEvent(const std::string& name, std::function<Unwatch(const std::string&, TraceSink)> watch) {
        addTraced(qualified(name), std::move(watch));
    }
    // A trace line under its own name, not the class's: news of the class that is no callback of
    // the game's (the wall placed: "wall").
    void addLine(const std::string& name, std::function<Unwatch(const std::string&, TraceSink)> watch) {
        addTraced(name, std::move(watch));
    }
    void addOperation(const std::string& name, std::vector<Signature> signatures, Run run) {
        operations_.push_back({qualified(name), std::move(signatures), std::move(run)});
    }

private:
    std::string qualified(const std::string& name) const { return className_ + "." + name; }
    void addTraced(std::string full, std::function<Unwatch(const std::string&, TraceSink)> watch) {
        events_.push_back(
            {full, [full, watch = std::move(watch)](TraceSink sink) { return watch(full, std::move(sink)); }});
    }

    std::string className_;
    engine::Handle<engine::Component> owner_;
    bool owned_;
    std::vector<Field> fields_;
    std::vector<Event> events_;
    std::vector<Operation> operations_;
};

} // namespace scenes
