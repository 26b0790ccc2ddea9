/*
 * Writes each event as one line of JSON: the frame, two clock times and the event's name, then its
 * fields. The usual path composes the line by hand in `text_` between beginLine() and endLine(),
 * with the JSON library's serializer for values. Names that need escapes or clash with a leading
 * key go through writeGeneric(), which builds a whole JSON object first. Either way the observer
 * is told, and the line goes to the stream and to the kept lines only where those are set.
 */
#include "headless/scenario/TraceWriter.hpp"

#include "engine/core/World.hpp"

#include <cstdio>

namespace headless {

// The serializer's output: appends to the writer's line text.
class TraceWriter::Buffer final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit Buffer(std::string& text) : text_(text) {}
    void write_character(char c) override { text_.push_back(c); }
    void write_characters(const char* s, std::size_t length) override { text_.append(s, length); }

private:
    std::string& text_;
};

// The serializer appends to `text_` through the buffer, so its values land right after the keys
// written by hand. Both types rest on the library's internal `detail` namespace, which an upgrade
// may change.
TraceWriter::TraceWriter(engine::World& world, std::ostream* out)
    : world_(world), out_(out), buffer_(std::make_shared<Buffer>(text_)),
      serializer_(std::make_unique<nlohmann::detail::serializer<Line>>(buffer_, ' ')) {
    text_.reserve(4096);
}

TraceWriter::~TraceWriter() = default;

namespace {
// Has to name the same keys that beginLine() and writeGeneric() set.
bool isLeadingKey(std::string_view key) {
    return key == "frame" || key == "time" || key == "real" || key == "event";
}
// Names the serializer writes as they are: printable ASCII with no quote or backslash.
bool isPlain(std::string_view name) {
    // Bytes beyond ASCII fail whether char is signed or not: they are either negative or above
    // 0x7E.
    for (const char c : name)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}
} // namespace

void TraceWriter::write(std::string_view event, const scenes::TraceFields& fields) {
    // A field named as a leading key would take that key's place, and names with escapes are
    // rare: both are left to the generic path.
    bool plain = isPlain(event);
    for (const scenes::TraceFields::Field& field : fields)
        plain = plain && !isLeadingKey(field.key) && isPlain(field.key);
    if (!plain) {
        // Counted here because writeGeneric() does not count; on the other path beginLine() does,
        // so an event counts once.
        if (event == counted_) ++count_;
        return writeGeneric(event, fields.toJson());
    }
    beginLine(event);
    for (const scenes::TraceFields::Field& field : fields) {
        text_ += ',';
        appendString(field.key);
        text_ += ':';
        appendValue(field.value);
    }
    endLine();
    // beginLine() has just pushed this line with its leading keys. The fields cannot overwrite
    // those, as such names took the generic path.
    if (keepLines_) lines_.back().update(fields.toJson());
}

void TraceWriter::write(std::string_view event, const Line& fields) {
    bool plain = isPlain(event);
    for (const auto& [key, value] : fields.items())
        plain = plain && !isLeadingKey(key) && isPlain(key);
    if (!plain) {
        if (event == counted_) ++count_;
        return writeGeneric(event, fields);
    }
    beginLine(event);
    for (const auto& [key, value] : fields.items()) {
        text_ += ',';
        appendString(key);
        text_ += ':';
        appendValue(value);
    }
    endLine();
    if (keepLines_) lines_.back().update(fields);
}

void TraceWriter::beginLine(std::string_view event) {
    if (event == counted_) ++count_;
    // Called after the count and before `text_` is touched, so a line the observer itself wrote
    // would be finished ahead of this one.
    if (observer_) observer_(event);
    text_.clear();
    text_ += "{\"frame\":";
    appendValue(Line(frame_));
    text_ += ",\"time\":";
    appendValue(Line(world_.time().time()));
    text_ += ",\"real\":";
    appendValue(Line(world_.time().realTime()));
    text_ += ",\"event\":";
    appendString(event);
    if (!keepLines_) return;
    Line line;
    line["frame"] = frame_;
    line["time"] = world_.time().time();
    line["real"] = world_.time().realTime();
    line["event"] = event;
    lines_.push_back(std::move(line));
}

void TraceWriter::endLine() {
    text_ += "}\n";
    if (out_) out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
}

void TraceWriter::writeGeneric(std::string_view event, const Line& fields) {
    if (observer_) observer_(event);
    Line line;
    line["frame"] = frame_;
    line["time"] = world_.time().time();
    line["real"] = world_.time().realTime();
    line["event"] = event;
    // A later assignment wins: a field named "time" replaces the clock's value instead of giving
    // the line that key twice.
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    if (out_) *out_ << line.dump() << '\n';
    if (keepLines_) lines_.push_back(std::move(line));
}

void TraceWriter::appendString(std::string_view plain) {
    text_ += '"';
    text_ += plain;
    text_ += '"';
}

void TraceWriter::appendValue(const Line& value) {
    // No pretty printing and no escaping of non-ASCII text, so a value stays on the line.
    serializer_->dump(value, false, false, 0);
}

// Each value as the serializer would write the JSON value it stands for: numbers and flags
// through the serializer itself (a scalar JSON value is built without allocating), plain text
// between quotes, and only text that needs escapes as a JSON string.
void TraceWriter::appendValue(const scenes::TraceFields::Value& value) {
    std::visit(
        [this](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, scenes::TraceFields::Numbers>) {
                text_ += '[';
                // The numbers 1, 2 and 3 give [1,2,3]; a count of 0 gives [].
                for (std::size_t i = 0; i < v.count; ++i) {
                    if (i > 0) text_ += ',';
                    appendValue(Line(v.values[i]));
                }
                text_ += ']';
            } else if constexpr (std::is_same_v<V, std::string_view> || std::is_same_v<V, std::string>) {
                if (isPlain(v)) {
                    appendString(v);
                } else {
                    appendValue(Line(std::string(v)));
                }
            } else {
                appendValue(Line(v));
            }
        },
        value);
}

// Returns copies, and finds only lines written while keepLines_ was set.
std::vector<TraceWriter::Line> TraceWriter::linesOf(const std::string& event) const {
    std::vector<Line> out;
    for (const auto& line : lines_)
        if (line["event"] == event) out.push_back(line);
    return out;
}

} // namespace headless
