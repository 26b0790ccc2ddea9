#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool standardError = true;
};

LogState& state() {
    static LogState s;
    return s;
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
    if (s.standardError) printToStandardError(level, line);
    // A sink may add or remove sinks; iterate over a copy of the ids.
    const auto sinks = s.sinks;
    for (const auto& entry : sinks)
        entry.sink(level, line);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    const int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::printToStandardError(LogLevel level, std::string_view line) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()), logLevelName(level).data(),
                 static_cast<int>(line.size()), line.data());
}

void Log::setStandardErrorEnabled(bool enabled) {
    state().standardError = enabled;
}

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
