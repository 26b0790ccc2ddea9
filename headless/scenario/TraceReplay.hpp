#pragma once

#include "headless/scenario/Scenario.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace headless {

// Reads back the scenario that made a trace recorded with its commands (ScenarioSession::
// recordCommands): the settings of its first line, "scenario", read as a scenario file's; its
// "command" lines as the script, each read as a script entry of its line's frame; and its last
// line, "end", which says the frame the run stopped at (a driver may have stopped it before its
// frames were played). Every line must be a JSON object with an "event" and a whole "frame" that
// never goes back. Errors are one line naming the trace and its line; only regular files are read,
// with lines of at most kMaxLineBytes and at most kMaxBytes in all.
class TraceReplay {
public:
    static constexpr std::size_t kMaxLineBytes = std::size_t{16} << 20;
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;

    static std::variant<Scenario, ScenarioError> load(const std::filesystem::path& trace);
    // The same for a trace's text; `name` stands for the file in messages.
    static std::variant<Scenario, ScenarioError> parse(std::string_view text, const std::string& name);
};

} // namespace headless
