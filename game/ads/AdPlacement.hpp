#pragma once

#include "engine/ads/AdTypes.hpp"

#include <string>

namespace game {

// One place the game shows an ad, as a row of the placement table: the screens ask the
// orchestrator for an ad by the row's name and the row says everything else, so a new placement
// is a new row.
struct AdPlacement {
    enum class Network { Kestro, Orrin };
    // The three banner sizes and the full-screen formats; the second network serves full-screen
    // ads only.
    enum class Format { Banner, MediumRectangle, AdaptiveBanner, Interstitial, Rewarded, AppOpen };
    // When the ad is loaded: when the orchestrator starts and again after each close, or afresh
    // with every request (a banner always is).
    enum class Reload { AfterClose, BeforeShow };

    std::string name;
    Network network = Network::Kestro;
    Format format = Format::Interstitial;
    std::string unit;
    engine::AdPosition position = engine::AdPosition::Bottom; // banners
    Reload reload = Reload::AfterClose;
    double breakSeconds = 0.0; // the "Ad break" overlay before a full-screen ad, in real time

    bool banner() const { return format <= Format::AdaptiveBanner; }
    engine::AdFormat networkFormat() const {
        switch (format) {
        case Format::Interstitial:
            return engine::AdFormat::Interstitial;
        case Format::Rewarded:
            return engine::AdFormat::Rewarded;
        case Format::AppOpen:
            return engine::AdFormat::AppOpen;
        default:
            return engine::AdFormat::Banner;
        }
    }
};

} // namespace game
