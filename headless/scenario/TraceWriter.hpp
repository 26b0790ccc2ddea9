#pragma once

#include "scenes/data/TraceFields.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace headless {

// Writes trace lines: one JSON object a line with "frame", "time", "real" and "event" first,
// then the event's own fields. Each line is serialised straight from its fields into one reused
// buffer, with no JSON object built on the way. Lines are also kept, so tests can read what was
// written, unless told not to (a long streamed run).
class TraceWriter {
public:
    using Line = nlohmann::ordered_json;

    TraceWriter(engine::World& world, std::ostream* out);
    ~TraceWriter();

    void setFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }

    void write(std::string_view event, const scenes::TraceFields& fields = {});
    // A line whose fields are already a JSON object (the run's last line).
    void write(std::string_view event, const Line& fields);
    // Hands what was written to the output's destination (a pipe, a file) now.
    void flush() {
        if (out_) out_->flush();
    }

    void setKeepLines(bool keep) { keepLines_ = keep; }
    bool keepsLines() const { return keepLines_; }
    const std::vector<Line>& lines() const { return lines_; }
    // Events named so, in order.
    std::vector<Line> linesOf(const std::string& event) const;

    // Told each line's event as it is written (the session's turns follow the kicks and verdicts).
    void setEventObserver(std::function<void(std::string_view event)> observer) { observer_ = std::move(observer); }

    // Counts the lines of one event, kept or not (a scenario's "until").
    void countEvent(std::string event) { counted_ = std::move(event); }
    int counted() const { return count_; }

private:
    class Buffer;

    void writeGeneric(std::string_view event, const Line& fields);
    void beginLine(std::string_view event);
    void endLine();
    void appendString(std::string_view plain);
    void appendValue(const Line& value);
    void appendValue(const scenes::TraceFields::Value& value);

    engine::World& world_;
    std::ostream* out_;
    int frame_ = 0;
    bool keepLines_ = true;
    std::vector<Line> lines_;
    std::string counted_;
    int count_ = 0;
    std::function<void(std::string_view)> observer_;
    std::string text_; // the line being written
    std::shared_ptr<Buffer> buffer_;
    std::unique_ptr<nlohmann::detail::serializer<Line>> serializer_;
};

} // namespace headless
