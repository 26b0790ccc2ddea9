#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "headless/scenario/TraceWriter.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace scenes {
class ClassDescription;
}

namespace headless {

// Reports into a trace everything a run does that a player or a test would care about: the
// static callbacks the scene's descriptions declare (those of classes described later too), log lines, time-scale
// changes, store writes, label texts, panels shown and hidden, and scene activations. Subscribes on construction and
// unsubscribes on destruction.
class GameTrace {
public:
    GameTrace(engine::World& world, TraceWriter& writer);
    ~GameTrace();
    GameTrace(const GameTrace&) = delete;
    GameTrace& operator=(const GameTrace&) = delete;

    // Whether a line of this event name can appear (a callback or one of the engine's notices).
    bool reports(const std::string& event) const;
    // A log line, as the trace reports each line logged while it exists (also for lines logged
    // before it began).
    void log(engine::LogLevel level, std::string_view text);

private:
    template <class... Args, class Fields>
    void watch(engine::Event<Args...>& event, std::string name, Fields fields) {
        auto token = event.subscribe([this, name, fields](Args... args) { writer_.write(name, fields(args...)); });
        unsubscribers_.push_back([&event, token] { event.unsubscribe(token); });
    }
    void watchCallbacks(const scenes::ClassDescription& description);
    void watchEngine();

    engine::World& world_;
    TraceWriter& writer_;
    std::vector<std::string> callbacks_; // the names watched
    std::vector<std::function<void()>> unsubscribers_;
};

} // namespace headless
