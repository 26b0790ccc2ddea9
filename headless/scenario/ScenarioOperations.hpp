#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// The operations a scenario may call, "Class.operation", each on that class's singleton.
class ScenarioOperations {
public:
    // Returns an error when the arguments do not fit or the singleton is missing.
    using Operation = std::function<std::optional<std::string>(engine::World&, const nlohmann::json& args)>;

    struct Entry {
        std::string name;
        std::vector<std::size_t> argumentCounts; // the counts accepted
        Operation run;
    };

    static const ScenarioOperations& standard();

    const Entry* find(std::string_view name) const;
    // Checks a call's name and argument count without running it.
    std::optional<std::string> check(std::string_view name, const nlohmann::json& args) const;
    std::optional<std::string> call(engine::World& world, std::string_view name, const nlohmann::json& args) const;

    void add(std::string name, std::vector<std::size_t> argumentCounts, Operation run);

private:
    std::vector<Entry> entries_;
};

} // namespace scenes
