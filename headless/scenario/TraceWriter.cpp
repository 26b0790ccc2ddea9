#include "headless/scenario/TraceWriter.hpp"

#include "engine/core/World.hpp"

#include <cstdio>

namespace scenes {

// The serializer's output: appends to the writer's line text.
class TraceWriter::Buffer final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit Buffer(std::string& text) : text_(text) {}
    void write_character(char c) override { text_.push_back(c); }
    void write_characters(const char* s, std::size_t length) override { text_.append(s, length); }

private:
    std::string& text_;
};

TraceWriter::TraceWriter(engine::World& world, std::ostream* out)
    : world_(world), out_(out), buffer_(std::make_shared<Buffer>(text_)),
      serializer_(std::make_unique<nlohmann::detail::serializer<Line>>(buffer_, ' ')) {
    text_.reserve(4096);
}

TraceWriter::~TraceWriter() = default;

namespace {
bool isLeadingKey(const std::string& key) {
    return key == "frame" || key == "time" || key == "real" || key == "event";
}
// Names the serializer writes as they are: printable ASCII with no quote or backslash.
bool isPlain(const std::string& name) {
    for (const char c : name)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}
} // namespace

void TraceWriter::write(const std::string& event, const Line& fields) {
    if (event == counted_) ++count_;
    // A field named as a leading key would take that key's place, and names with escapes are
    // rare: both are left to the generic path.
    if (!isPlain(event)) return writeGeneric(event, fields);
    for (const auto& [key, value] : fields.items())
        if (isLeadingKey(key) || !isPlain(key)) return writeGeneric(event, fields);
    text_.clear();
    text_ += "{\"frame\":";
    appendValue(Line(frame_));
    text_ += ",\"time\":";
    appendValue(Line(world_.time().time()));
    text_ += ",\"real\":";
    appendValue(Line(world_.time().realTime()));
    text_ += ",\"event\":";
    appendString(event);
    for (const auto& [key, value] : fields.items()) {
        text_ += ',';
        appendString(key);
        text_ += ':';
        appendValue(value);
    }
    text_ += "}\n";
    if (out_) out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    if (!keepLines_) return;
    Line line;
    line["frame"] = frame_;
    line["time"] = world_.time().time();
    line["real"] = world_.time().realTime();
    line["event"] = event;
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    lines_.push_back(std::move(line));
}

void TraceWriter::writeGeneric(const std::string& event, const Line& fields) {
    Line line;
    line["frame"] = frame_;
    line["time"] = world_.time().time();
    line["real"] = world_.time().realTime();
    line["event"] = event;
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    if (out_) *out_ << line.dump() << '\n';
    if (keepLines_) lines_.push_back(std::move(line));
}

void TraceWriter::appendString(const std::string& plain) {
    text_ += '"';
    text_ += plain;
    text_ += '"';
}

void TraceWriter::appendValue(const Line& value) {
    serializer_->dump(value, false, false, 0);
}

std::vector<TraceWriter::Line> TraceWriter::linesOf(const std::string& event) const {
    std::vector<Line> out;
    for (const auto& line : lines_)
        if (line["event"] == event) out.push_back(line);
    return out;
}

} // namespace scenes
