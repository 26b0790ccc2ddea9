#include "headless/scenario/TraceWriter.hpp"

#include "engine/core/World.hpp"

namespace scenes {

void TraceWriter::write(const std::string& event, const Line& fields) {
    Line line;
    line["frame"] = frame_;
    line["time"] = world_.time().time();
    line["real"] = world_.time().realTime();
    line["event"] = event;
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    if (out_) *out_ << line.dump() << '\n';
    lines_.push_back(std::move(line));
}

std::vector<TraceWriter::Line> TraceWriter::linesOf(const std::string& event) const {
    std::vector<Line> out;
    for (const auto& line : lines_)
        if (line["event"] == event) out.push_back(line);
    return out;
}

} // namespace scenes
