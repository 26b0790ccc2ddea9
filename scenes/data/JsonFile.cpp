/*
 * Turns text or a file into a JSON document, or into an error of one line. read collects the bytes
 * under the size limit and hands them to parse, which lets nlohmann's SAX parser drive a
 * CheckedBuilder. The builder fills the root in place and stops the parser by returning false,
 * leaving either a broken limit with its path or the parser's own message. parse turns that state
 * into the final text, and the path functions build the places it names.
 */
#include "scenes/data/JsonFile.hpp"

#include "scenes/data/MessageText.hpp"
#include "scenes/data/RegularFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace scenes {

namespace {

using Json = nlohmann::json;

// Line and column (from 1) of a byte offset, for parse errors.
std::pair<int, int> lineAndColumn(std::string_view text, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < std::min(offset, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Builds the document from the parser's events, refusing what the limits forbid as soon as the
// parser reaches it.
class CheckedBuilder {
public:
    explicit CheckedBuilder(Json& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        if (std::fabs(value) > std::numeric_limits<float>::max())
            return fail(MessageText::oneLine(text, 40) + " is beyond the range of a float");
        return add(value);
    }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Json::binary_t&) { return fail("binary values are not JSON text"); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& key) {
        Level& level = stack_.back();
        // The key is stored before the duplicate test, so valuePath already names it when the test
        // fails.
        level.key = std::move(key);
        if (level.container->contains(level.key)) return fail("the key appears twice in its object");
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) {
        // Set for both kinds of error the parser reports; a limit refused by the builder itself
        // leaves it empty and is located by its path alone.
        position_ = position;
        // A number beyond a double is reported by the parser, not handed to number_float.
        if (dynamic_cast<const Json::out_of_range*>(&error))
            problem_ = valuePath() + ": " + MessageText::oneLine(token, 40) + " is beyond the range of a double";
        else
            syntax_ = error.what();
        return false;
    }

    // Where the parser stopped (a byte offset) when it reported the problem itself.
    std::optional<std::size_t> position_;
    std::string problem_; // a limit broken, with the path of the value
    std::string syntax_;  // the parser's own message

private:
    struct Level {
        Json* container;
        std::string key; // the member being read, in an object
    };

    template <class T>
    bool add(T&& value) {
        place(Json(std::forward<T>(value)));
        return true;
    }
    // Puts a scalar or a still empty container where the stack says and returns its address. That
    // address stays good while it sits in a Level: the parent takes no further element until the
    // inner level is closed, so an array cannot reallocate under it.
    Json* place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = stack_.back();
        if (level.container->is_array()) {
            level.container->push_back(std::move(value));
            return &level.container->back();
        }
        return &((*level.container)[level.key] = std::move(value));
    }
    bool open(Json container) {
        // 64 open containers are accepted; the start of the 65th is refused before it is placed,
        // so valuePath still sees it as the next element.
        if (stack_.size() >= static_cast<std::size_t>(JsonFile::kMaxDepth))
            return fail("nested more than " + std::to_string(JsonFile::kMaxDepth) + " levels deep");
        stack_.push_back({place(std::move(container)), {}});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
    bool fail(const std::string& message) {
        problem_ = valuePath() + ": " + message;
        return false;
    }
    // The path of the value being read: the last member of each object, the next element of the
    // innermost list and the last of the lists around it.
    std::string valuePath() const {
        std::string path;
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Json& c = *stack_[i].container;
            if (c.is_object()) {
                path = JsonFile::path(path, stack_[i].key);
            } else {
                // An element refused in the innermost list is not stored yet, so its index is the
                // list's size; in an outer list the container being read is already stored as the
                // last one. With the third element of script open, script has size 3 and the step
                // is [2].
                const bool innermost = i + 1 == stack_.size();
                path = JsonFile::path(path, innermost ? c.size() : c.size() - 1);
            }
        }
        return path.empty() ? "the top level" : path;
    }

    Json& root_;
    std::vector<Level> stack_;
};

bool isPlainKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

std::string JsonFile::path(const std::string& parent, std::string_view key) {
    constexpr std::size_t kPlainKeyBytes = 40;
    if (isPlainKey(key) && key.size() <= kPlainKeyBytes)
        return appended(parent, parent.empty() ? std::string(key) : "." + std::string(key));
    return appended(parent, "[" + MessageText::quoted(key) + "]");
}

std::string JsonFile::path(const std::string& parent, std::size_t index) {
    return appended(parent, "[" + std::to_string(index) + "]");
}

std::string JsonFile::appended(const std::string& parent, const std::string& step) {
    constexpr std::size_t kLongestPath = 240;
    constexpr std::string_view kCut = "...";
    // Deep inside a long path only its start tells where: cut once, then keep it.
    if (parent.size() >= kCut.size() && parent.compare(parent.size() - kCut.size(), kCut.size(), kCut) == 0)
        return parent;
    // A parent of 238 bytes and a step of 5 exceed 240, so the result is the parent plus the mark,
    // without the step. No uncut path ends in the mark, since a step ends in a plain character or
    // a bracket.
    if (parent.size() + step.size() > kLongestPath) return parent + std::string(kCut);
    return parent + step;
}

std::variant<nlohmann::json, JsonFileError> JsonFile::parse(std::string_view text, const std::string& fileName) {
    Json root;
    CheckedBuilder builder(root);
    // sax_parse returns false both for bad syntax and when a builder callback refuses a value; the
    // half-built root is then dropped.
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
    std::string where = fileName;
    if (builder.position_) {
        // The parser's position counts the bytes read, so the last one read lies at the offset one
        // lower; zero is kept apart because the unsigned subtraction would wrap.
        const auto [line, column] = lineAndColumn(text, *builder.position_ > 0 ? *builder.position_ - 1 : 0);
        where += ":" + std::to_string(line) + ":" + std::to_string(column);
    }
    if (!builder.problem_.empty()) return JsonFileError{where + ": " + builder.problem_};
    std::string what = builder.syntax_;
    // nlohmann's message repeats the position; keep the part after it.
    if (const auto at = what.find(": "); at != std::string::npos) what = what.substr(at + 2);
    return JsonFileError{where + ": " + MessageText::oneLine(what, 300)};
}

std::variant<nlohmann::json, JsonFileError> JsonFile::read(const std::filesystem::path& file) {
    const auto unreadable = [&](const std::string& why) {
        return JsonFileError{"cannot read " + file.string() + ": " + why, true};
    };
    auto opened = RegularFile::open(file);
    if (auto* why = std::get_if<std::string>(&opened)) return unreadable(*why);
    const RegularFile& in = std::get<RegularFile>(opened);

    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.descriptor(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(std::strerror(errno));
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The size is measured on what has been read, so text passes the limit by at most one
        // buffer. This error leaves `unreadable` false, unlike a failed open or read.
        if (text.size() > kMaxBytes)
            return JsonFileError{file.string() + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB"};
    }
    return parse(text, file.string());
}

} // namespace scenes
