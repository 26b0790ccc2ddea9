#pragma once

#include "scenes/content/KeeperDive.hpp"
#include "game/keeper/Curve.hpp"

#include <array>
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
};

} // namespace scenes
