#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// The log: plain lines at three levels, fanned out to sinks. By default lines go to standard
// error; tests and the scenario runner attach their own sinks. A sink added while a world is
// current (see WorldContext) hears only the lines written while that world is current, so worlds
// on other threads stay out of its trace; one added with no world current hears every line.
// Safe to use from several threads; a process-wide sink is then called from each of them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Returns an id for removeSink, which may be called with any world current.
    static int addSink(Sink sink);
    static void removeSink(int id);
    // For the whole process.
    static void setStandardErrorEnabled(bool enabled);
    // A line on standard error as the log prints it there, for a caller that held it back.
    static void printToStandardError(LogLevel level, std::string_view line);
};

// Records every line written while it exists; the lines still reach the other sinks.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(LogLevel level, std::string_view text) const;

private:
    std::vector<Line> lines_;
    int sinkId_;
};

} // namespace engine
