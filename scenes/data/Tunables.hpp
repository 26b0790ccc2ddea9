#pragma once

#include "engine/core/WorldService.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace scenes {

class Descriptions;

// Sets the tunable fields that the scene's descriptions declare, by "Class.field", from scene
// data files and scenarios, before the components are set up. Values are given flat
// ({"Class.field": v}) or nested one level ({"Class": {"field": v}}); each is checked against
// its field's type and range.
class Tunables : public engine::WorldService {
public:
    explicit Tunables(engine::World& world);

    // Checks every value without setting any. The error names the bad value's JSON path below
    // `path` and what was expected.
    std::optional<std::string> check(const nlohmann::json& values, const std::string& path = "") const;
    // Checks every value, then sets them all: a refused object changes nothing.
    std::optional<std::string> setAll(const nlohmann::json& values, const std::string& path = "");

    // The problem with the scene's data files, when they had one; a scene's builder clears it.
    std::optional<std::string> configError;

private:
    // Calls `each(name, path, value)` for every value, stopping at the first error it returns.
    template <class Each>
    std::optional<std::string> forEach(const nlohmann::json& values, const std::string& path, Each each) const;

    Descriptions& descriptions_;
};

} // namespace scenes
