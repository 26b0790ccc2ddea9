#pragma once

#include "game/campaign/LevelSetting.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// The campaign's levels, from "config/levels".
using Level = game::LevelSetting;

struct LevelTable {
    // Within these a ball spot keeps the kick volume between the ball and the wall 9.15 m ahead.
    static constexpr float kNearest = 11.0f;
    static constexpr float kFarthest = 35.0f;
    static constexpr float kDepth = 7.0f; // farthest - nearest
    static constexpr float kWidest = 20.0f;
    static constexpr int kMostLevels = 1000;
    static constexpr int kMostGoals = 50;
    static constexpr int kMostKicks = 100;

    std::vector<Level> levels;

    // The table the menu offers and the campaign plays: "config/levels", or in its place the
    // shipped table, with one logged line naming the file, when that is missing, unreadable,
    // refused or empty. A level's keeper is one of the computer's levels, 0 to `highestKeeper`
    // (the last computer level of the keeper's table).
    static LevelTable load(engine::World& world, int highestKeeper);
    // The table, or one line naming the file and the entry at fault.
    static std::variant<LevelTable, std::string> read(engine::World& world, std::string_view resourcePath,
                                                      int highestKeeper);
    static std::variant<LevelTable, std::string> readFile(const std::filesystem::path& file, int highestKeeper);
    static std::variant<LevelTable, std::string> fromJson(const nlohmann::json& root, const std::string& fileName,
                                                          int highestKeeper);
};

} // namespace scenes
