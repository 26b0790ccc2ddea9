#pragma once

#include "headless/scenario/Command.hpp"

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace scenes {
class Descriptions;
}

namespace headless {

// The operations a scenario may call, "Class.operation", as the scene's descriptions declare
// them with their argument types. A call entry is {"call": name, "args": [...]}.
class ScenarioOperations {
public:
    explicit ScenarioOperations(engine::World& world);

    // Checks a call's name and arguments without running it. The error names the JSON path of
    // the bad value below `path` (the entry's own) and what was expected.
    std::optional<std::string> check(const command::Call& call, const std::string& path) const;
    // Checks, then runs the call; an error when it does not fit or its target is missing.
    std::optional<std::string> call(const command::Call& call) const;

private:
    engine::World& world_;
    scenes::Descriptions& descriptions_;
};

} // namespace headless
