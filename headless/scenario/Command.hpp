#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

namespace headless {

// What a player (or a test, a driver) does at a frame, one struct a kind, each applied at the
// start of its frame. Scenario files, traces that recorded their commands, the input fuzz and the
// balance reports all give their input as these; the scenario reader checks their shape once
// (parseCommand), ScenarioSession checks their names against the scene, and CommandPlayer applies
// them.
namespace command {

struct Pointer {
    enum class Phase { Down, Move, Up };
    int frame = 0;
    Phase phase = Phase::Down;
    std::optional<glm::vec2> at; // pixels, origin bottom left; a release may leave it out
};

struct Touches {
    int frame = 0;
    int count = 0;
};

// "Class.operation" with its arguments, checked against the scene's descriptions.
struct Call {
    int frame = 0;
    std::string name;
    nlohmann::json args = nlohmann::json::array();
};

// Tunables at run time, {"Class.field": value} or {"Class": {"field": value}}.
struct Set {
    int frame = 0;
    nlohmann::json tunables = nlohmann::json::object();
};

struct Screen {
    int frame = 0;
    glm::ivec2 size{640, 960};
};

struct Pause {
    int frame = 0;
    bool paused = true;
};

// Loads a scene of the build by name, as the scene flow's own loads do (at the end of the frame).
struct Scene {
    int frame = 0;
    std::string name;
};

// Widgets by their object's name.
struct Click {
    int frame = 0;
    std::string object;
};

struct Slider {
    int frame = 0;
    std::string object;
    float value = 0.0f;
};

struct Toggle {
    int frame = 0;
    std::string object;
    bool on = false;
};

// Text typed or pasted into a text field, after `erase` characters taken away (backspaces).
struct Type {
    int frame = 0;
    std::string object;
    std::string text;
    int erase = 0;
};

} // namespace command

using Command =
    std::variant<command::Pointer, command::Touches, command::Call, command::Set, command::Screen, command::Pause,
                 command::Scene, command::Click, command::Slider, command::Toggle, command::Type>;

int frameOf(const Command& command);
// The command in a scenario script's own form, without its "frame": {"pointer": "down", "at": [x, y]}.
// Read back by parseCommand (with the frame added), it gives the same command.
nlohmann::ordered_json commandJson(const Command& command);

} // namespace headless
