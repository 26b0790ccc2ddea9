#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace scenes {

// Every scene of the game by build index and name. The game opens on the lowest index.
struct SceneCatalog {
    static constexpr int kSwipe = 3;
    static constexpr int kComputerKicks = 4;
    static constexpr int kPlayerKeeps = 5;
    static constexpr int kCampaign = 8;

    static constexpr std::string_view kSwipeName = "swipe";
    static constexpr std::string_view kComputerKicksName = "computer-kicks";
    static constexpr std::string_view kPlayerKeepsName = "player-keeps";
    static constexpr std::string_view kCampaignName = "campaign";

    static void registerAll(engine::SceneManager& scenes);
};

} // namespace scenes
