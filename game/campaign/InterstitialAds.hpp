#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

// What the campaign asks of the ad orchestrator: an interstitial between moments of play. The
// orchestrator publishes itself here when it is set up; until a scene holds one, `instance` is
// empty and every request is skipped.
class InterstitialAds : public engine::Component {
public:
    inline static engine::Handle<InterstitialAds> instance;

    virtual void Show_Interstitial_Ads() = 0;

    // Asks the orchestrator for an interstitial when there is one.
    static void request() {
        if (instance) instance->Show_Interstitial_Ads();
    }
};

} // namespace game
