/*
 * Rebuilds a scenario from a recorded trace in one pass over its lines. parse() cuts up a text in
 * memory and load() a file read in 64 KiB pieces; both feed the lines in order to a Reader, which
 * holds the scenario so far, the last frame seen and the first error. After the last line, or the
 * first refused one, finish() decides between the scenario and the error.
 */
#include "headless/scenario/TraceReplay.hpp"

#include "scenes/data/JsonFile.hpp"
#include "scenes/data/MessageText.hpp"
#include "scenes/data/RegularFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <unistd.h>

namespace headless {

namespace {

using Json = nlohmann::json;

// Takes the lines of a trace one at a time and builds its scenario, or says what is wrong.
class Reader {
public:
    explicit Reader(std::string name) : name_(std::move(name)) {}

    // False once a line was refused.
    bool line(std::string_view text) {
        ++number_;
        if (error_) return false;
        if (text.size() > TraceReplay::kMaxLineBytes)
            return fail("longer than " + std::to_string(TraceReplay::kMaxLineBytes >> 20) + " MB");
        auto parsed = scenes::JsonFile::parse(text, where());
        if (auto* e = std::get_if<scenes::JsonFileError>(&parsed)) {
            error_ = e->message;
            return false;
        }
        const Json& line = std::get<Json>(parsed);
        if (!line.is_object() || !line.contains("event") || !line["event"].is_string())
            return fail("expected a trace line, a JSON object with an \"event\"");
        // A missing "frame" becomes a null value, which fails the test below like any other wrong
        // type. The const reference keeps the temporary alive.
        const Json& frame = line.contains("frame") ? line["frame"] : Json();
        // Frames may repeat but not fall: after frame 12, both 12 and 13 pass and 11 is refused.
        // As lastFrame_ starts at 0, negative frames are refused too.
        if (!frame.is_number_integer() || frame.get<std::int64_t>() < lastFrame_ ||
            frame.get<std::int64_t>() > std::numeric_limits<int>::max())
            return fail("\"frame\": expected a whole number from " + std::to_string(lastFrame_) +
                        " (the frame before) to " + std::to_string(std::numeric_limits<int>::max()) + ", not " +
                        (frame.is_null() ? std::string("nothing") : scenes::MessageText::oneLine(frame.dump(), 40)));
        // Set before the event is looked at, since command() takes its frame from here and
        // finish() takes the end line's.
        lastFrame_ = static_cast<int>(frame.get<std::int64_t>());
        const std::string& event = line["event"].get_ref<const std::string&>();
        if (ended_) return fail("a line after the \"end\" line");
        if (number_ == 1) return settings(line, event);
        if (event == "scenario") return fail("a second \"scenario\" line");
        if (event == "command") return command(line);
        // Any other event is passed over: its frame has been checked, but nothing of it enters the
        // scenario.
        if (event == "end") ended_ = true;
        return true;
    }

    std::variant<Scenario, ScenarioError> finish() {
        // The first error wins: a reader stopped at a refused line has seen no "end" line either,
        // and must not report that instead.
        if (!error_ && number_ == 0) error_ = name_ + ": empty, not a trace";
        if (!error_ && !ended_)
            error_ =
                name_ + ": no \"end\" line: the run it traces did not finish, so there is no telling where it stopped";
        if (error_) return ScenarioError{*error_};
        // The run stopped after the frame of its end line.
        scenario_.recordedEnd = lastFrame_;
        // Waits until now because the frame of the end line has to be known. A scenario of 300
        // frames plays 0 to 299, so a command at frame 300 is refused.
        for (const ScriptEntry& entry : scenario_.script)
            if (frameOf(entry.command) > lastFrame_ || frameOf(entry.command) >= scenario_.frames)
                return ScenarioError{name_ + ": a command at frame " + std::to_string(frameOf(entry.command)) +
                                     ", after the run stopped"};
        return std::move(scenario_);
    }

private:
    std::string where() const { return name_ + " line " + std::to_string(number_); }
    bool fail(const std::string& what) {
        error_ = where() + ": " + what;
        return false;
    }

    bool settings(const Json& line, const std::string& event) {
        if (event != "scenario")
            return fail("the first line is " + scenes::MessageText::quoted(event) +
                        ", not \"scenario\": only a trace recorded with its commands (setpiece run --record-commands) "
                        "can be replayed");
        const Json& settings = line.contains("scenario") ? line["scenario"] : Json();
        // A script here would compete with the "command" lines, which are to supply it.
        if (!settings.is_object() || settings.contains("script"))
            return fail("\"scenario\": expected a scenario's settings, without its script");
        auto parsed = parseScenario(settings.dump(), where());
        if (auto* e = std::get_if<ScenarioError>(&parsed)) {
            error_ = e->message;
            return false;
        }
        scenario_ = std::get<Scenario>(std::move(parsed));
        return true;
    }

    bool command(const Json& line) {
        const Json& fields = line.contains("command") ? line["command"] : Json();
        if (!fields.is_object() || fields.contains("frame"))
            return fail("\"command\": expected a script entry without its \"frame\"");
        Json entry = fields;
        entry["frame"] = lastFrame_;
        auto parsed = parseCommand(entry, "command");
        if (auto* e = std::get_if<std::string>(&parsed)) return fail(*e);
        // The second value is the number of entries before this one, so it rises in the order of
        // the trace.
        scenario_.script.push_back({std::get<Command>(std::move(parsed)), scenario_.script.size()});
        return true;
    }

    std::string name_;
    std::size_t number_ = 0;
    int lastFrame_ = 0;
    bool ended_ = false;
    Scenario scenario_;
    std::optional<std::string> error_;
};

} // namespace

std::variant<Scenario, ScenarioError> TraceReplay::parse(std::string_view text, const std::string& name) {
    Reader reader(name);
    // A final line break adds no line: "a\nb" and "a\nb\n" both give two. Without one, find()
    // returns npos, which substr() takes as "to the end".
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (!reader.line(text.substr(0, end))) break;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return reader.finish();
}

std::variant<Scenario, ScenarioError> TraceReplay::load(const std::filesystem::path& trace) {
    const std::string name = trace.string();
    const auto unreadable = [&](const std::string& why) {
        return ScenarioError{"cannot read " + name + ": " + why, true};
    };
    auto opened = scenes::RegularFile::open(trace);
    if (auto* why = std::get_if<std::string>(&opened)) return unreadable(*why);
    const scenes::RegularFile& in = std::get<scenes::RegularFile>(opened);
    if (in.size() > kMaxBytes) return ScenarioError{name + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB"};

    Reader reader(name);
    std::string line;
    std::size_t total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.descriptor(), buffer, sizeof buffer);
        // A signal can interrupt read() before any byte has come; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(std::strerror(errno));
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
        // The file may grow while it is read.
        if (total > kMaxBytes) return ScenarioError{name + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB"};
        // `line` outlives each buffer, so a line split between two reads is joined. An overlong
        // one stops growing at 16777217 bytes, one past kMaxLineBytes, which is just enough for
        // Reader::line() to refuse it.
        for (const char* p = buffer; p < buffer + got; ++p) {
            if (*p != '\n') {
                // A line past its bound is refused as it is, without keeping the rest of it.
                if (line.size() <= kMaxLineBytes) line.push_back(*p);
                continue;
            }
            if (!reader.line(line)) return reader.finish();
            line.clear();
        }
    }
    // The last line may lack its line break. The result can be ignored, as finish() reports a
    // refusal.
    if (!line.empty()) reader.line(line);
    return reader.finish();
}

} // namespace headless
