#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// Writes trace lines: one JSON object a line with "frame", "time", "real" and "event" first,
// then the event's own fields. Each line is serialised into one reused buffer. Lines are also
// kept, so tests can read what was written, unless told not to (a long streamed run).
class TraceWriter {
public:
    using Line = nlohmann::ordered_json;

    TraceWriter(engine::World& world, std::ostream* out);
    ~TraceWriter();

    void setFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }

    void write(const std::string& event, const Line& fields = Line::object());
    // Hands what was written to the output's destination (a pipe, a file) now.
    void flush() {
        if (out_) out_->flush();
    }

    void setKeepLines(bool keep) { keepLines_ = keep; }
    const std::vector<Line>& lines() const { return lines_; }
    // Events named so, in order.
    std::vector<Line> linesOf(const std::string& event) const;

    // Counts the lines of one event, kept or not (a scenario's "until").
    void countEvent(std::string event) { counted_ = std::move(event); }
    int counted() const { return count_; }

private:
    class Buffer;

    void writeGeneric(const std::string& event, const Line& fields);
    void appendString(const std::string& plain);
    void appendValue(const Line& value);

    engine::World& world_;
    std::ostream* out_;
    int frame_ = 0;
    bool keepLines_ = true;
    std::vector<Line> lines_;
    std::string counted_;
    int count_ = 0;
    std::string text_; // the line being written
    std::shared_ptr<Buffer> buffer_;
    std::unique_ptr<nlohmann::detail::serializer<Line>> serializer_;
};

} // namespace scenes
