#include "headless/scenario/Scenario.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace scenes {

namespace {

struct Invalid {
    std::string message;
};

void requireKeys(const nlohmann::json& object, const std::set<std::string>& allowed, const std::string& where) {
    for (const auto& [key, value] : object.items())
        if (!allowed.count(key)) throw Invalid{"unknown key \"" + key + "\" in " + where};
}

template <class Check>
const nlohmann::json& need(const nlohmann::json& object, const char* key, Check check, const char* what,
                           const std::string& where) {
    if (!object.contains(key)) throw Invalid{where + " needs \"" + key + "\""};
    const auto& v = object.at(key);
    if (!check(v)) throw Invalid{"\"" + std::string(key) + "\" in " + where + " must be " + what};
    return v;
}

glm::ivec2 readSize(const nlohmann::json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        v[0].get<int>() <= 0 || v[1].get<int>() <= 0)
        throw Invalid{where + " must be [width, height] in whole pixels above 0"};
    return {v[0].get<int>(), v[1].get<int>()};
}

bool isPoint(const nlohmann::json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

// Checks the shape of one script entry; what its names refer to is checked against the scene.
void checkAction(const nlohmann::json& entry, const std::string& where) {
    static const std::vector<std::pair<std::string, std::set<std::string>>> kinds{
        {"pointer", {"pointer", "at"}}, {"touches", {"touches"}},
        {"call", {"call", "args"}},     {"set", {"set"}},
        {"screen", {"screen"}},         {"pause", {"pause"}},
        {"click", {"click"}},           {"slider", {"slider", "value"}},
        {"toggle", {"toggle", "value"}}};
    for (const auto& [kind, keys] : kinds) {
        if (!entry.contains(kind)) continue;
        requireKeys(entry, keys, where);
        if (kind == "pointer") {
            const auto& p = entry.at("pointer");
            if (!p.is_string() || (p != "down" && p != "move" && p != "up"))
                throw Invalid{"\"pointer\" in " + where + " must be \"down\", \"move\" or \"up\""};
            if (p != "up") need(entry, "at", isPoint, "[x, y] in pixels", where);
        } else if (kind == "touches") {
            need(
                entry, "touches", [](auto& v) { return v.is_number_integer() && v.template get<int>() >= 0; },
                "a whole number of touches", where);
        } else if (kind == "call") {
            need(
                entry, "call", [](auto& v) { return v.is_string(); }, "\"Class.operation\"", where);
            if (entry.contains("args") && !entry.at("args").is_array())
                throw Invalid{"\"args\" in " + where + " must be a list"};
        } else if (kind == "set") {
            need(
                entry, "set", [](auto& v) { return v.is_object(); }, "an object of \"Class.field\": value", where);
        } else if (kind == "screen") {
            readSize(entry.at("screen"), "\"screen\" in " + where);
        } else if (kind == "pause") {
            need(
                entry, "pause", [](auto& v) { return v.is_boolean(); }, "true or false", where);
        } else if (kind == "click") {
            need(
                entry, "click", [](auto& v) { return v.is_string(); }, "an object name", where);
        } else if (kind == "slider") {
            need(
                entry, "slider", [](auto& v) { return v.is_string(); }, "an object name", where);
            need(
                entry, "value", [](auto& v) { return v.is_number(); }, "a number", where);
        } else if (kind == "toggle") {
            need(
                entry, "toggle", [](auto& v) { return v.is_string(); }, "an object name", where);
            need(
                entry, "value", [](auto& v) { return v.is_boolean(); }, "true or false", where);
        }
        return;
    }
    throw Invalid{where + " has no action (pointer, touches, call, set, screen, pause, click, slider or toggle)"};
}

// Line and column (from 1) of a byte offset, for parse errors.
std::pair<int, int> lineAndColumn(const std::string& text, std::size_t offset) {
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

Scenario read(const nlohmann::json& root) {
    if (!root.is_object()) throw Invalid{"a scenario is a JSON object"};
    requireKeys(root, {"scene", "seed", "screen", "frame", "frames", "until", "store", "set", "script"},
                "the scenario");
    Scenario s;
    s.scene = need(
                  root, "scene", [](auto& v) { return v.is_string(); }, "a scene name", "the scenario")
                  .get<std::string>();
    s.frames = need(
                   root, "frames", [](auto& v) { return v.is_number_integer() && v.template get<int>() >= 0; },
                   "a whole number of frames", "the scenario")
                   .get<int>();
    if (root.contains("seed")) {
        if (!root["seed"].is_number_unsigned()) throw Invalid{"\"seed\" must be a whole number of 0 or more"};
        s.seed = root["seed"].get<unsigned>();
    }
    if (root.contains("screen")) s.screen = readSize(root["screen"], "\"screen\"");
    if (root.contains("frame")) {
        if (!root["frame"].is_number() || root["frame"].get<double>() < 0.0)
            throw Invalid{"\"frame\" must be the real seconds per frame, 0 or more"};
        s.frame = root["frame"].get<double>();
    }
    if (root.contains("until")) {
        if (!root["until"].is_string()) throw Invalid{"\"until\" must be an event name"};
        s.until = root["until"].get<std::string>();
    }
    if (root.contains("store")) {
        const auto& store = root["store"];
        if (!store.is_object()) throw Invalid{"\"store\" must be an object of key: whole number"};
        for (const auto& [key, value] : store.items())
            if (!value.is_number_integer()) throw Invalid{"store value of \"" + key + "\" must be a whole number"};
        s.store = store;
    }
    if (root.contains("set")) {
        if (!root["set"].is_object()) throw Invalid{"\"set\" must be an object of \"Class.field\": value"};
        s.set = root["set"];
    }
    if (root.contains("script")) {
        if (!root["script"].is_array()) throw Invalid{"\"script\" must be a list of entries"};
        int index = 0;
        for (const auto& entry : root["script"]) {
            const std::string where = "script entry " + std::to_string(index++);
            if (!entry.is_object()) throw Invalid{where + " must be an object"};
            const auto& frame = need(
                entry, "frame", [](auto& v) { return v.is_number_integer() && v.template get<int>() >= 0; },
                "a frame number of 0 or more", where);
            nlohmann::json action = entry;
            action.erase("frame");
            checkAction(action, where);
            s.script.push_back({frame.get<int>(), std::move(action), s.script.size()});
        }
        std::stable_sort(s.script.begin(), s.script.end(),
                         [](const ScriptEntry& a, const ScriptEntry& b) { return a.frame < b.frame; });
    }
    return s;
}

} // namespace

std::variant<Scenario, ScenarioError> parseScenario(const std::string& text, const std::string& fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const auto [line, column] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        std::string what = e.what();
        // nlohmann's message repeats the position in bytes; keep the part after it.
        if (const auto at = what.find(": "); at != std::string::npos) what = what.substr(at + 2);
        return ScenarioError{fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what};
    }
    try {
        return read(root);
    } catch (const Invalid& e) {
        return ScenarioError{fileName + ": " + e.message};
    }
}

std::variant<Scenario, ScenarioError> loadScenario(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return ScenarioError{"cannot read " + file.string(), true};
    std::stringstream text;
    text << in.rdbuf();
    return parseScenario(text.str(), file.string());
}

} // namespace scenes
