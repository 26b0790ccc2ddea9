/*
 * Sends each line to standard error and to the registered sinks, all kept in one process-wide
 * state. A sink is tagged when added with the serial of the world then current, and a write picks
 * its hearers by comparing tags with the world current at the write. The mutex guards the sink
 * list and the ids, but is not held while sinks run.
 */
#include "engine/core/Log.hpp"

#include "engine/core/WorldContext.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct SinkEntry {
    int id;
    uint32_t world; // the serial of the world it hears, 0 for every line
    std::shared_ptr<const Log::Sink> sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    // Atomic so that a write can read it without taking the mutex; relaxed is enough because no
    // other data depends on it.
    std::atomic<bool> standardError{true};
};

LogState& state() {
    // Never destroyed: a line may still be logged while the process's statics go.
    static LogState* const s = new LogState;
    return *s;
}

uint32_t currentWorld() {
    const WorldContext* context = WorldContext::current();
    return context ? context->serial() : 0;
}

} // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    if (s.standardError.load(std::memory_order_relaxed)) printToStandardError(level, line);
    // The sinks are called unlocked, from a copy: a sink may add or remove sinks.
    const uint32_t world = currentWorld();
    // Shared pointers keep a function object alive through its call even if its entry is removed
    // meanwhile.
    std::vector<std::shared_ptr<const Sink>> hearing;
    {
        const std::lock_guard lock(s.mutex);
        // With world 3 current, sinks tagged 0 and 3 hear the line and one tagged 5 does not; with
        // no world current, only those tagged 0 do.
        for (const auto& entry : s.sinks)
            if (entry.world == 0 || entry.world == world) hearing.push_back(entry.sink);
    }
    for (const auto& sink : hearing)
        (*sink)(level, line);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    auto shared = std::make_shared<const Sink>(std::move(sink));
    const std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.push_back({id, currentWorld(), std::move(shared)});
    return id;
}

void Log::removeSink(int id) {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again, so an id already removed matches nothing.
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::printToStandardError(LogLevel level, std::string_view line) {
    // A string_view need not end in a null character, so the lengths are passed, as the int that
    // "%.*s" requires.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()), logLevelName(level).data(),
                 static_cast<int>(line.size()), line.data());
}

void Log::setStandardErrorEnabled(bool enabled) {
    state().standardError.store(enabled, std::memory_order_relaxed);
}

// The sink holds this object's address, which is why copying is deleted. lines_ is declared before
// sinkId_, so it exists before the first line can arrive.
LogCapture::LogCapture()
    : sinkId_(Log::addSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::removeSink(sinkId_);
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

} // namespace engine
