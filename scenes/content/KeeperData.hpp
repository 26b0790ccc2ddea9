#pragma once

#include "game/keeper/Curve.hpp"
#include "game/keeper/KeeperLevelTable.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class World;
}

namespace scenes {

// The keeper's designer data, read from "config/keeper": the three curves of the keeper components
// and the level table, one row per level with its dive design, the player's own level last.
struct KeeperData {
    // Bounds a file's table must keep within: every level builds its own animation controllers.
    static constexpr int kMostLevels = 64;

    game::Curve orrinFreeHitWeight;
    game::Curve distanceWeight;
    game::Curve flyCurve;
    game::KeeperLevelTable levels;

    // The scene's data: "config/keeper", or in its place the shipped file, with one logged line
    // naming the file, when that is missing, unreadable, refused or empty.
    static KeeperData loadOrShipped(engine::World& world);
    // Reads and checks the file; the error names the file and the entry at fault.
    static std::variant<KeeperData, std::string> load(engine::World& world, std::string_view resourcePath);
    // Checks a document of that file, named `file` in the error.
    static std::variant<KeeperData, std::string> fromJson(const nlohmann::json& root, const std::string& file);
};

} // namespace scenes
