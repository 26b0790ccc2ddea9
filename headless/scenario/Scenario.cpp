/*
 * Reads a scenario, from text or from a file, into a Scenario and refuses a malformed one with a
 * message that names the place. Both ways in meet in fromDocument, which gives the parsed JSON to
 * read; read hands each script entry to readEntry, which parseCommand also uses for a single
 * command. The helpers share no state: they pass along the path of the value in hand and throw
 * Invalid at the first fault, which the public functions return as an error. scenarioSettingsJson
 * goes the other way, for everything but the script.
 */
#include "headless/scenario/Scenario.hpp"

#include "engine/ui/TextField.hpp"
#include "game/daily/DailyDate.hpp"
#include "scenes/data/JsonFile.hpp"
#include "scenes/data/MessageText.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace headless {

namespace {

using Json = nlohmann::json;

// A screen side beyond what a window or a frame buffer can have.
constexpr long long kMaxScreenPixels = 16384;
// How far off the screen a pointer may be, in pixels.
constexpr double kMaxPointerPixels = 1e6;
constexpr long long kMaxTouches = 10;
constexpr double kMaxFrameSeconds = 60.0;
// Frames, counts and store values end up as int, so they are checked against this limit while
// still long long, before any cast narrows them.
constexpr long long kMaxInt = std::numeric_limits<int>::max();

// Thrown by the helpers below and caught in fromDocument and parseCommand, so it does not leave
// this file.
struct Invalid {
    std::string message;
};

// A value as a message shows it: scalars as written, names quoted and cut, containers by kind.
std::string describe(const Json& v) {
    if (v.is_string()) return scenes::MessageText::quoted(v.get_ref<const std::string&>());
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    // What is left are numbers, booleans and null, which dump writes as they stand in JSON: 3.5,
    // true, null.
    return v.dump();
}

// Never returns, so a caller may go on to use the value as checked, without an else.
[[noreturn]] void expected(const std::string& path, const std::string& what, const Json& v) {
    throw Invalid{path + ": expected " + what + ", not " + describe(v)};
}

// The scenario's own top level has the empty path, which would leave a message without a place.
std::string where(const std::string& path) {
    return path.empty() ? "the scenario" : path;
}

// A misspelt key is refused instead of being passed over, so an optional setting cannot go missing
// unnoticed.
void requireKeys(const Json& object, const std::set<std::string>& allowed, const std::string& path) {
    for (const auto& [key, value] : object.items())
        if (!allowed.count(key))
            throw Invalid{"unknown key " + scenes::MessageText::quoted(key) + " in " + where(path)};
}

// The reference returned points into the object, so it is good only as long as the object lives.
const Json& member(const Json& object, const char* key, const std::string& path, const std::string& what) {
    if (!object.contains(key)) throw Invalid{where(path) + " needs \"" + key + "\": " + what};
    return object.at(key);
}

// A whole number that fits the field: out of range is refused, never wrapped.
long long wholeNumber(const Json& v, const std::string& path, long long low, long long high, const std::string& what) {
    const std::string range = what + " from " + std::to_string(low) + " to " + std::to_string(high);
    // The parser stores numbers without a minus sign as unsigned. The upper bound is compared as
    // unsigned first: 18446744073709551615 would become -1 if it were cast to long long before the
    // check. This relies on `high` not being negative.
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high) || static_cast<long long>(u) < low) expected(path, range, v);
        return static_cast<long long>(u);
    }
    // Negative numbers come here, and so does whatever is no integer at all. 3.0 is held as a
    // floating-point number and is refused, though its value is whole.
    if (!v.is_number_integer() || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high) expected(path, range, v);
    return v.get<std::int64_t>();
}

// The decimal text of a 32-bit whole number: an optional "-" and digits, nothing else.
long long wholeText(const Json& v, const std::string& path) {
    const std::string what = "a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                             std::to_string(kMaxInt) + ", or its decimal text";
    const std::string& t = v.get_ref<const std::string&>();
    // For "-12" this is 2, for "-" it is 0 and refused. A "+5" counts 2 characters, of which the
    // first is no digit, so it is refused too.
    const std::size_t digits = t.size() - (t.starts_with('-') ? 1 : 0);
    if (digits == 0 || digits > 10 || !std::all_of(t.end() - static_cast<std::ptrdiff_t>(digits), t.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        expected(path, what, v);
    // The cap of 10 digits keeps stoll from throwing: 9999999999 still fits a long long, and the
    // next line refuses it for being past int.
    const long long n = std::stoll(t);
    if (n < std::numeric_limits<int>::min() || n > kMaxInt) expected(path, what, v);
    return n;
}

double number(const Json& v, const std::string& path, double low, double high, const std::string& what) {
    // The order matters: get<double> on a value that is no number throws the library's own
    // exception, which nothing here catches. NaN needs the isfinite test, because both of its
    // comparisons with the bounds are false.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < low || v.get<double>() > high)
        expected(path, what, v);
    return v.get<double>();
}

const std::string& text(const Json& v, const std::string& path, const std::string& what) {
    if (!v.is_string()) expected(path, what, v);
    return v.get_ref<const std::string&>();
}

// "Class.member" (or "Class" alone): identifiers joined by a dot, as the scene's classes have them.
bool isMemberName(std::string_view name, bool classAlone) {
    constexpr std::size_t kLongest = 128;
    const auto identifier = [](std::string_view part) {
        // The cast to unsigned char is needed because isdigit and isalnum are undefined for
        // negative char values, which bytes outside ASCII can be.
        return !part.empty() && !std::isdigit(static_cast<unsigned char>(part[0])) &&
               std::all_of(part.begin(), part.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    };
    const auto dot = name.find('.');
    if (name.size() > kLongest) return false;
    if (dot == std::string_view::npos) return classAlone && identifier(name);
    // The name is split at its first dot, so in "A.b.c" the second part is "b.c", which is no
    // identifier. "A." and ".b" fail on their empty part.
    return identifier(name.substr(0, dot)) && identifier(name.substr(dot + 1));
}

// Tunables: {"Class.field": value} or {"Class": {"field": value}}; whether a value suits its
// field is checked against the scene.
void checkTunables(const Json& v, const std::string& path) {
    const std::string what = "an object of \"Class.field\": value or \"Class\": {\"field\": value}";
    if (!v.is_object()) expected(path, what, v);
    for (const auto& [name, value] : v.items()) {
        // A class name alone passes only when its value is an object: {"Ball": {"speed": 3}} is
        // taken and {"Ball": 3} is refused.
        if (!isMemberName(name, value.is_object())) expected(path, what, name);
        // The inner name is joined to the outer one, so both spellings meet the same rule. A
        // dotted outer name with fields inside gives something like "A.b.c" and is refused.
        if (value.is_object())
            for (const auto& [field, inner] : value.items())
                if (!isMemberName(name + "." + field, false)) expected(scenes::JsonFile::path(path, name), what, field);
    }
}

void boolean(const Json& v, const std::string& path) {
    if (!v.is_boolean()) expected(path, "true or false", v);
}

glm::ivec2 readSize(const Json& v, const std::string& path) {
    const std::string what = "[width, height] in whole pixels from 1 to " + std::to_string(kMaxScreenPixels);
    if (!v.is_array() || v.size() != 2) expected(path, what, v);
    glm::ivec2 size;
    // The path carries the index, so a message points at the side that is wrong and not at the
    // pair.
    for (std::size_t i = 0; i < 2; ++i)
        size[static_cast<int>(i)] =
            static_cast<int>(wholeNumber(v[i], scenes::JsonFile::path(path, i), 1, kMaxScreenPixels, "whole pixels"));
    return size;
}

glm::vec2 readPoint(const Json& v, const std::string& path) {
    const std::string bound = std::to_string(static_cast<long long>(kMaxPointerPixels));
    if (!v.is_array() || v.size() != 2) expected(path, "[x, y] in pixels", v);
    glm::vec2 point;
    for (std::size_t i = 0; i < 2; ++i)
        point[static_cast<int>(i)] =
            static_cast<float>(number(v[i], scenes::JsonFile::path(path, i), -kMaxPointerPixels, kMaxPointerPixels,
                                      "pixels from -" + bound + " to " + bound));
    return point;
}

// Reads one script entry (without its "frame") into its command; what its names refer to is
// checked against the scene.
Command readCommand(const Json& entry, int frame, const std::string& path) {
    // Each action with all the keys its entry may have. The first kind found in this order
    // decides, and requireKeys then refuses the key of any second action: an entry with both
    // "pointer" and "touches" fails on "touches". A kind added here needs its own branch below,
    // since whatever falls through is read as a toggle.
    static const std::vector<std::pair<std::string, std::set<std::string>>> kinds{{"pointer", {"pointer", "at"}},
                                                                                  {"touches", {"touches"}},
                                                                                  {"call", {"call", "args"}},
                                                                                  {"set", {"set"}},
                                                                                  {"screen", {"screen"}},
                                                                                  {"pause", {"pause"}},
                                                                                  {"click", {"click"}},
                                                                                  {"slider", {"slider", "value"}},
                                                                                  {"toggle", {"toggle", "value", "on"}},
                                                                                  {"scene", {"scene"}},
                                                                                  {"type", {"type", "text", "erase"}}};
    const auto at = [&](const char* key) { return scenes::JsonFile::path(path, key); };
    for (const auto& [kind, keys] : kinds) {
        if (!entry.contains(kind)) continue;
        requireKeys(entry, keys, path);
        const Json& v = entry.at(kind);
        if (kind == "pointer") {
            // Text is tested before the comparisons, so any other kind of value gets the same
            // message.
            if (!v.is_string() || (v != "down" && v != "move" && v != "up"))
                expected(at("pointer"), "\"down\", \"move\" or \"up\"", v);
            using Phase = command::Pointer::Phase;
            command::Pointer pointer{frame, v == "down" ? Phase::Down : v == "move" ? Phase::Move : Phase::Up, {}};
            // A release may go without a position, but one that is given is read and checked like
            // the others.
            if (v != "up" || entry.contains("at"))
                pointer.at = readPoint(member(entry, "at", path, "[x, y] in pixels"), at("at"));
            return pointer;
        }
        if (kind == "touches")
            return command::Touches{
                frame, static_cast<int>(wholeNumber(v, at("touches"), 0, kMaxTouches, "a whole number of touches"))};
        if (kind == "call") {
            if (!v.is_string() || !isMemberName(v.get_ref<const std::string&>(), false))
                expected(at("call"), "\"Class.operation\"", v);
            // The arguments keep the struct's default, an empty list, unless the entry brings its
            // own.
            command::Call call{frame, v.get<std::string>()};
            if (entry.contains("args")) {
                if (!entry.at("args").is_array()) expected(at("args"), "a list of arguments", entry.at("args"));
                call.args = entry.at("args");
            }
            return call;
        }
        if (kind == "set") {
            checkTunables(v, at("set"));
            return command::Set{frame, v};
        }
        if (kind == "screen") return command::Screen{frame, readSize(v, at("screen"))};
        if (kind == "pause") {
            boolean(v, at("pause"));
            return command::Pause{frame, v.get<bool>()};
        }
        if (kind == "scene") return command::Scene{frame, text(v, at("scene"), "a scene name")};
        // The four kinds still open, click, type, slider and toggle, all name an object.
        const std::string& object = text(v, at(kind.c_str()), "an object name");
        if (kind == "click") return command::Click{frame, object};
        if (kind == "type") {
            const std::string& typed = text(member(entry, "text", path, "a text"), at("text"), "a text");
            // The length is counted in bytes, so a character that UTF-8 writes in two counts
            // twice.
            if (typed.size() > engine::TextField::kLongestText)
                throw Invalid{at("text") + ": " + std::to_string(typed.size()) +
                              " bytes, longer than any text field takes (" +
                              std::to_string(engine::TextField::kLongestText) + ")"};
            int erase = 0;
            if (entry.contains("erase"))
                erase = static_cast<int>(wholeNumber(entry.at("erase"), at("erase"), 0,
                                                     static_cast<long long>(engine::TextField::kLongestText),
                                                     "a whole number of characters"));
            return command::Type{frame, object, typed, erase};
        }
        // The bounds are those of float, so the narrowing cast cannot overflow: 1e39 is a fine
        // double but is refused here.
        if (kind == "slider")
            return command::Slider{frame, object,
                                   static_cast<float>(number(member(entry, "value", path, "a number"), at("value"),
                                                             -std::numeric_limits<float>::max(),
                                                             std::numeric_limits<float>::max(), "a number"))};
        // A switch's state is its "value" or, as a menu script says it, "on".
        if (entry.contains("value") && entry.contains("on"))
            throw Invalid{path + " has both \"value\" and \"on\": give the switch one state"};
        // With neither key present this settles on "value", which is then the key the message asks
        // for.
        const char* state = entry.contains("on") ? "on" : "value";
        const Json& on = member(entry, state, path, "true or false");
        boolean(on, at(state));
        return command::Toggle{frame, object, on.get<bool>()};
    }
    // An entry with nothing but its frame ends here, and so does one whose action is misspelt, as
    // no kind matched to check its keys.
    throw Invalid{path +
                  " has no action (pointer, touches, call, set, screen, pause, click, slider, toggle, type or scene)"};
}

// One script entry, its "frame" included.
Command readEntry(const Json& entry, const std::string& path) {
    if (!entry.is_object()) expected(path, "an object", entry);
    const auto frame = wholeNumber(member(entry, "frame", path, "a frame number"),
                                   scenes::JsonFile::path(path, "frame"), 0, kMaxInt, "a frame number");
    // The frame is taken off a copy, because the key sets in readCommand do not list "frame" and
    // would refuse it.
    Json action = entry;
    action.erase("frame");
    return readCommand(action, static_cast<int>(frame), path);
}

// "Class.EventName", or "N:Class.EventName" for its N-th raise (N from 1).
void readUntil(const Json& v, Scenario& s) {
    const std::string what = "an event name, or \"N:\" and an event name for its N-th time";
    const std::string& until = text(v, "until", what);
    const auto colon = until.find(':');
    // A name without a colon leaves untilCount at its default.
    if (colon == std::string::npos) {
        s.until = until;
        return;
    }
    const std::string count = until.substr(0, colon);
    const bool digits = !count.empty() && count.size() <= 10 &&
                        std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "3:Ball.Lost" gives 3 and the name "Ball.Lost". A count that is empty, too long or not all
    // digits becomes 0, so the range check refuses it with the same message as a written 0.
    const long long n = digits ? std::stoll(count) : 0;
    if (n < 1 || n > kMaxInt) expected("until", what + ", N from 1 to " + std::to_string(kMaxInt), v);
    s.until = until.substr(colon + 1);
    s.untilCount = static_cast<int>(n);
}

// Unknown keys are refused first, then "scene" and "frames" are required. The other settings are
// optional, and one that is missing leaves the Scenario's default as it is.
Scenario read(const Json& root) {
    if (!root.is_object()) throw Invalid{"a scenario is a JSON object, not " + describe(root)};
    requireKeys(
        root,
        {"scene", "seed", "screen", "frame", "frames", "until", "store", "classic", "date", "tune", "set", "script"},
        "");
    Scenario s;
    s.scene = text(member(root, "scene", "", "a scene name"), "scene", "a scene name");
    s.frames = static_cast<int>(wholeNumber(member(root, "frames", "", "a whole number of frames"), "frames", 0,
                                            kMaxInt, "a whole number of frames"));
    // Each optional key is looked for with contains before root[...] is used: on a const object,
    // operator[] with a missing key is undefined behaviour.
    if (root.contains("seed"))
        s.seed = static_cast<unsigned>(
            wholeNumber(root["seed"], "seed", 0, std::numeric_limits<std::uint32_t>::max(), "a whole number"));
    if (root.contains("screen")) s.screen = readSize(root["screen"], "screen");
    if (root.contains("frame"))
        s.frame =
            number(root["frame"], "frame", 0.0, kMaxFrameSeconds,
                   "the real seconds a frame takes, from 0 to " + std::to_string(static_cast<int>(kMaxFrameSeconds)));
    if (root.contains("until")) readUntil(root["until"], s);
    if (root.contains("store")) {
        const Json& store = root["store"];
        if (!store.is_object()) expected("store", "an object of key: whole number", store);
        // Every key holds a whole number; its decimal text ("50") is taken too, as menus and
        // hand-edited files write it, and becomes the number.
        Json numbers = Json::object();
        for (const auto& [key, value] : store.items())
            numbers[key] = value.is_string() ? wholeText(value, scenes::JsonFile::path("store", key))
                                             : wholeNumber(value, scenes::JsonFile::path("store", key),
                                                           std::numeric_limits<int>::min(), kMaxInt, "a whole number");
        s.store = numbers;
    }
    if (root.contains("classic")) {
        if (!root["classic"].is_boolean()) expected("classic", "true or false", root["classic"]);
        s.classic = root["classic"].get<bool>();
    }
    if (root.contains("date")) {
        const Json& date = root["date"];
        // The type is tested first, as get<std::string> on anything else would throw the library's
        // exception and not Invalid.
        if (!date.is_string() || !game::DailyDate::parse(date.get<std::string>()))
            expected("date", game::DailyDate::kForm, date);
        s.date = date.get<std::string>();
    }
    if (root.contains("tune")) {
        if (!root["tune"].is_boolean()) expected("tune", "true or false", root["tune"]);
        s.tune = root["tune"].get<bool>();
    }
    if (root.contains("set")) {
        checkTunables(root["set"], "set");
        s.set = root["set"];
    }
    if (root.contains("script")) {
        const Json& script = root["script"];
        if (!script.is_array()) expected("script", "a list of entries", script);
        // The entry's place in the file is kept next to its command, since the sort below moves
        // entries around.
        for (std::size_t i = 0; i < script.size(); ++i)
            s.script.push_back({readEntry(script[i], scenes::JsonFile::path("script", i)), i});
        // The sort must be stable, so that commands of one frame keep the order they were written
        // in: entries 0, 1 and 2 at frames 10, 5 and 5 come out as 1, 2, 0.
        std::stable_sort(s.script.begin(), s.script.end(), [](const ScriptEntry& a, const ScriptEntry& b) {
            return frameOf(a.command) < frameOf(b.command);
        });
    }
    return s;
}

// An error from the JSON reader passes on with its message and its unreadable flag, while an
// Invalid gets the file's name put in front.
std::variant<Scenario, ScenarioError> fromDocument(std::variant<Json, scenes::JsonFileError> document,
                                                   const std::string& fileName) {
    if (auto* error = std::get_if<scenes::JsonFileError>(&document))
        return ScenarioError{error->message, error->unreadable};
    try {
        // Only Invalid is caught around this call, which is why the helpers test a value's type
        // before they take it out.
        return read(std::get<Json>(document));
    } catch (const Invalid& e) {
        return ScenarioError{fileName + ": " + e.message};
    }
}

} // namespace

std::variant<Scenario, ScenarioError> parseScenario(const std::string& text, const std::string& fileName) {
    return fromDocument(scenes::JsonFile::parse(text, fileName), fileName);
}

std::variant<Scenario, ScenarioError> loadScenario(const std::filesystem::path& file) {
    return fromDocument(scenes::JsonFile::read(file), file.string());
}

// The message comes back without a file name; the caller's path is what tells the reader where the
// entry stands.
std::variant<Command, std::string> parseCommand(const nlohmann::json& entry, const std::string& path) {
    try {
        return readEntry(entry, path);
    } catch (const Invalid& e) {
        return e.message;
    }
}

// Uses the keys that read takes. Optional settings are written only if they were given, so reading
// the result back leaves the same ones at their defaults.
nlohmann::ordered_json scenarioSettingsJson(const Scenario& s) {
    nlohmann::ordered_json j{{"scene", s.scene},
                             {"seed", s.seed},
                             {"screen", nlohmann::ordered_json::array({s.screen.x, s.screen.y})},
                             {"frame", s.frame},
                             {"frames", s.frames}};
    // A single raise is written as the bare name, a third one as "3:Ball.Lost". A name that has a
    // colon itself needs the count even for 1: "1:A:b" is split at the first colon and gives "A:b"
    // back, where a bare "A:b" would take "A" for the count.
    if (s.until)
        j["until"] = s.untilCount == 1 && s.until->find(':') == std::string::npos
                         ? *s.until
                         : std::to_string(s.untilCount) + ":" + *s.until;
    // Copied by way of text, as s.store and the result are different JSON types.
    if (s.store) j["store"] = nlohmann::ordered_json::parse(s.store->dump());
    if (s.classic) j["classic"] = *s.classic;
    if (s.date) j["date"] = *s.date;
    if (s.tune) j["tune"] = *s.tune;
    if (!s.set.empty()) j["set"] = nlohmann::ordered_json::parse(s.set.dump());
    return j;
}

} // namespace headless
