#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// Writes trace lines: one JSON object a line with "frame", "time", "real" and "event" first,
// then the event's own fields. Lines are also kept, so tests can read what was written.
class TraceWriter {
public:
    using Line = nlohmann::ordered_json;

    TraceWriter(engine::World& world, std::ostream* out) : world_(world), out_(out) {}

    void setFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }

    void write(const std::string& event, const Line& fields = Line::object());

    const std::vector<Line>& lines() const { return lines_; }
    // Events named so, in order.
    std::vector<Line> linesOf(const std::string& event) const;

private:
    engine::World& world_;
    std::ostream* out_;
    int frame_ = 0;
    std::vector<Line> lines_;
};

} // namespace scenes
