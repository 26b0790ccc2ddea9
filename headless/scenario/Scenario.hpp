#pragma once

#include "headless/scenario/Command.hpp"

#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace headless {

// One command of a scenario's script, applied at the start of its frame.
struct ScriptEntry {
    Command command;
    std::size_t index = 0; // its place in the file's "script", for messages
};

// A headless run: which scene, how long, and what the player (or a test) does when.
struct Scenario {
    std::string scene;
    unsigned seed = 1;
    glm::ivec2 screen{640, 960};
    double frame = 1.0 / 60.0;
    int frames = 0;
    // Stop at the end of the frame in which this event is raised for the `untilCount`-th time.
    std::optional<std::string> until;
    int untilCount = 1;
    std::optional<nlohmann::json> store; // initial key-value content
    // The pacing to play at: true keeps every moment's original timing; absent, the player's.
    std::optional<bool> classic;
    // The daily challenge's date, "YYYY-MM-DD"; absent, today's by the real clock.
    std::optional<std::string> date;
    // Whether the tuning panels and development controls behind "Tune" start open (as they do
    // unless told): false plays the player's screen, where a script must tap "Tune" to reach them.
    std::optional<bool> tune;
    nlohmann::json set = nlohmann::json::object();
    std::vector<ScriptEntry> script; // in frame order, entries of one frame as written
    // For a script recorded from a run (a trace's commands): the last frame that run played, as
    // its driver may have stopped it before its frames or its "until" did; a replay stops there
    // too. Its driver may also have used a widget at frame 0, as a file may not, and its replay
    // does as it did.
    std::optional<int> recordedEnd;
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

// Reads one script entry, its "frame" included, as the scenario reader does; the error (without a
// file name) names the entry by `path` and the value at fault below it.
std::variant<Command, std::string> parseCommand(const nlohmann::json& entry, const std::string& path);
// The scenario's settings (everything but its script) in its own JSON form, as parseScenario reads
// them back.
nlohmann::ordered_json scenarioSettingsJson(const Scenario& scenario);

} // namespace headless
