#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// Each scene's builder, defined in the scene's own folder; the catalog registers them from the
// table below.
void buildConsentScene(engine::World& world);       // menus/
void buildLoadingScene(engine::World& world);       // menus/
void buildMainMenuScene(engine::World& world);      // menus/
void buildSwipeScene(engine::World& world);         // swipe/
void buildComputerKicksScene(engine::World& world); // computer_kicks/
void buildPlayerKeepsScene(engine::World& world);   // player_keeps/
void buildDuelScene(engine::World& world);          // duel/
void buildTwoPlayerDuelScene(engine::World& world); // duel_2p/
void buildCampaignScene(engine::World& world);      // campaign/
void buildDailyScene(engine::World& world);         // daily/

// One scene of the game: everything the catalog, the menus, the scene bar, the input fuzz and
// the command line know of it.
struct SceneRow {
    enum class Kind { Menu, Play };
    // What its load decodes behind the loading bar (catalog/ScenePreparation).
    enum class Preparation { None, MainMenu, PlayScene };
    // The main menu's mode button that leads to the scene.
    struct ModeButton {
        int mode = 0; // stored as `mode`, and the button's place in the panel; 0: no button
        std::string_view object;
        std::string_view label;
        std::string_view loadingPanel; // empty: the campaign, which goes on to level selection
    };

    int index;
    std::string_view name;
    void (*build)(engine::World&);
    Preparation preparation;
    Kind kind;
    std::string_view barLabel; // its button on the other play scenes' scene bar; empty: none
    ModeButton modeButton;
};

// Every scene of the game by build index and name, in build order. The game opens on the lowest
// index. A new scene is its folder, its builder's declaration above and a row here.
inline constexpr auto kSceneRows = [] {
    using enum SceneRow::Kind;
    using enum SceneRow::Preparation;
    // clang-format off
    return std::to_array<SceneRow>({
        // index, name, builder, preparation, kind, scene bar label, mode button (mode, object, label, loading panel)
        {0, "consent",        buildConsentScene,       None,      Menu, {},          {}},
        {1, "loading",        buildLoadingScene,       None,      Menu, {},          {}},
        {2, "menu",           buildMainMenuScene,      MainMenu,  Menu, {},          {}},
        {3, "swipe",          buildSwipeScene,         PlayScene, Play, "You kick",  {2, "ModeFreeKicks", "Free kicks", "FreeKicksLoadingPanel"}},
        {4, "computer-kicks", buildComputerKicksScene, PlayScene, Play, "CPU kicks", {}},
        {5, "player-keeps",   buildPlayerKeepsScene,   PlayScene, Play, "You keep",  {3, "ModeKeeper", "Keeper", "KeeperLoadingPanel"}},
        {6, "duel",           buildDuelScene,          PlayScene, Play, {},          {4, "ModeDuel", "Duel", "DuelLoadingPanel"}},
        {7, "duel-2p",        buildTwoPlayerDuelScene, PlayScene, Play, {},          {5, "ModeDuelTwoPlayers", "Two players", "DuelTwoPlayersLoadingPanel"}},
        {8, "campaign",       buildCampaignScene,      PlayScene, Play, {},          {1, "ModeCampaign", "Campaign", {}}},
        {9, "daily",          buildDailyScene,         PlayScene, Play, {},          {6, "ModeDaily", "Daily", "DailyLoadingPanel"}},
    });
    // clang-format on
}();

// The row's build index; -1 for a name the table lacks.
constexpr int sceneIndexOf(std::string_view name) {
    for (const SceneRow& row : kSceneRows)
        if (row.name == name) return row.index;
    return -1;
}

// The scenes the builders and tools name.
struct SceneOrder {
    static constexpr const auto& kScenes = kSceneRows;

    static constexpr std::string_view kConsentName = "consent";
    static constexpr std::string_view kLoadingName = "loading";
    static constexpr std::string_view kMainMenuName = "menu";
    static constexpr std::string_view kSwipeName = "swipe";
    static constexpr std::string_view kComputerKicksName = "computer-kicks";
    static constexpr std::string_view kPlayerKeepsName = "player-keeps";
    static constexpr std::string_view kDuelName = "duel";
    static constexpr std::string_view kDuelTwoPlayersName = "duel-2p";
    static constexpr std::string_view kCampaignName = "campaign";
    static constexpr std::string_view kDailyName = "daily";

    static constexpr int kConsent = sceneIndexOf(kConsentName);
    static constexpr int kLoading = sceneIndexOf(kLoadingName);
    static constexpr int kMainMenu = sceneIndexOf(kMainMenuName);
    static constexpr int kSwipe = sceneIndexOf(kSwipeName);
    static constexpr int kComputerKicks = sceneIndexOf(kComputerKicksName);
    static constexpr int kPlayerKeeps = sceneIndexOf(kPlayerKeepsName);
    static constexpr int kDuel = sceneIndexOf(kDuelName);
    static constexpr int kDuelTwoPlayers = sceneIndexOf(kDuelTwoPlayersName);
    static constexpr int kCampaign = sceneIndexOf(kCampaignName);
    static constexpr int kDaily = sceneIndexOf(kDailyName);
};

namespace detail {
// No two rows share an index, a name or a mode button.
constexpr bool sceneRowsAreApart() {
    for (std::size_t i = 0; i < kSceneRows.size(); ++i)
        for (std::size_t j = i + 1; j < kSceneRows.size(); ++j) {
            const SceneRow& a = kSceneRows[i];
            const SceneRow& b = kSceneRows[j];
            if (a.index == b.index || a.name == b.name) return false;
            if (a.modeButton.mode != 0 && a.modeButton.mode == b.modeButton.mode) return false;
        }
    return true;
}
} // namespace detail
static_assert(detail::sceneRowsAreApart(), "two scenes share a build index, a name or a mode");
static_assert(SceneOrder::kConsent >= 0 && SceneOrder::kLoading >= 0 && SceneOrder::kMainMenu >= 0 &&
                  SceneOrder::kSwipe >= 0 && SceneOrder::kComputerKicks >= 0 && SceneOrder::kPlayerKeeps >= 0 &&
                  SceneOrder::kDuel >= 0 && SceneOrder::kDuelTwoPlayers >= 0 && SceneOrder::kCampaign >= 0 &&
                  SceneOrder::kDaily >= 0,
              "a scene the code names has no row");

} // namespace scenes
