#pragma once

#include "engine/ads/AdSimulation.hpp"
#include "game/ads/AdPlacement.hpp"
#include "game/ads/AdPolicy.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AdNetworks;
class World;
} // namespace engine

namespace game {
class ADManager;
}

namespace scenes {

// The ads' placement table, the networks' identifiers and the simulated networks' behaviour, from
// assets/config/ads.json. A file that is missing, unreadable, empty or does not fit is refused
// whole with one logged line naming it and the fault, and the ads run on the shipped file's
// settings. Read once per scene load.
struct AdsConfig {
    static constexpr std::size_t kLongestIdentifier = 120;
    static constexpr std::size_t kMostPlacements = 64;
    static constexpr double kLongestBreak = 60.0;

    bool testMode = true;
    bool enableKestro = false;
    // In the file's order, which is the order the orchestrator loads them in when it starts.
    std::vector<game::AdPlacement> placements;
    std::string testBanner, testInterstitial, testRewarded, testAppOpen;
    bool enableOrrin = false;
    std::string gameId, androidInterstitial, iosInterstitial, androidRewarded, testPlacement;
    engine::AdSimulation simulation;
    // When the game's own interstitials and app-open ads may show at the player's pacing.
    game::AdPolicy policy;

    static AdsConfig read(engine::World& world);
    // The error of a document, one line below `file`; nothing when it fits. A setting the
    // document leaves out takes the default below.
    static std::optional<std::string> parse(const nlohmann::json& document, const std::string& file, AdsConfig& into);

    void applyTo(engine::AdNetworks& networks) const;
    void applyTo(game::ADManager& manager) const;
};

} // namespace scenes
