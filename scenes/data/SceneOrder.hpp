#pragma once

#include <string_view>

namespace scenes {

// Every scene of the game by build index and name. The game opens on the lowest index.
struct SceneOrder {
    static constexpr int kConsent = 0;
    static constexpr int kLoading = 1;
    static constexpr int kMainMenu = 2;
    static constexpr int kSwipe = 3;
    static constexpr int kComputerKicks = 4;
    static constexpr int kPlayerKeeps = 5;
    static constexpr int kDuel = 6;
    static constexpr int kDuelTwoPlayers = 7;
    static constexpr int kCampaign = 8;

    static constexpr std::string_view kConsentName = "consent";
    static constexpr std::string_view kLoadingName = "loading";
    static constexpr std::string_view kMainMenuName = "menu";
    static constexpr std::string_view kSwipeName = "swipe";
    static constexpr std::string_view kComputerKicksName = "computer-kicks";
    static constexpr std::string_view kPlayerKeepsName = "player-keeps";
    static constexpr std::string_view kDuelName = "duel";
    static constexpr std::string_view kDuelTwoPlayersName = "duel-2p";
    static constexpr std::string_view kCampaignName = "campaign";
};

} // namespace scenes
