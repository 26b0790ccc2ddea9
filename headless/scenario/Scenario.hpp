#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace scenes {

// One action of a scenario's script, applied at the start of its frame.
struct ScriptEntry {
    int frame = 0;
    nlohmann::json action; // the entry without its "frame"
    std::size_t index = 0; // its place in the file's "script", for messages
};

// A headless run: which scene, how long, and what the player (or a test) does when.
struct Scenario {
    std::string scene;
    unsigned seed = 1;
    glm::ivec2 screen{640, 960};
    double frame = 1.0 / 60.0;
    int frames = 0;
    std::optional<std::string> until;
    std::optional<nlohmann::json> store; // initial key-value content
    nlohmann::json set = nlohmann::json::object();
    std::vector<ScriptEntry> script;
};

struct ScenarioError {
    std::string message;
    bool unreadable = false; // the file itself could not be read
};

// Reads a scenario. Errors are one line naming the file, and the line and column for malformed
// JSON or the path of the value at fault; unknown keys, ill-typed values and numbers out of their
// field's range are refused, never wrapped or rounded. Names of scenes, calls, objects and fields
// are checked later against the scene itself.
std::variant<Scenario, ScenarioError> parseScenario(const std::string& text, const std::string& fileName);
// Reads and parses a scenario file, within the limits of a JsonFile (a regular file, its size, its
// nesting).
std::variant<Scenario, ScenarioError> loadScenario(const std::filesystem::path& file);

} // namespace scenes
