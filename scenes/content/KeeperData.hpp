#pragma once

#include "game/keeper/Curve.hpp"
#include "scenes/content/KeeperDive.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class World;
}

namespace scenes {

// The keeper's designer data: the three curves of the keeper components and one dive design per
// level, read from "config/keeper".
struct KeeperData {
    static constexpr int kLevelCount = 14;

    game::Curve orrinFreeHitWeight;
    game::Curve distanceWeight;
    game::Curve flyCurve;
    std::array<KeeperDive, kLevelCount> dives{};

    // Reads and checks the file; the error names the file and the entry at fault.
    static std::variant<KeeperData, std::string> load(engine::World& world, std::string_view resourcePath);
    // Checks a document of that file, named `file` in the error.
    static std::variant<KeeperData, std::string> fromJson(const nlohmann::json& root, const std::string& file);
};

} // namespace scenes
