#pragma once

#include "engine/ads/SimulatedAdContext.hpp"
#include "engine/ads/SimulatedKestroSdk.hpp"
#include "engine/ads/SimulatedOrrinSdk.hpp"
#include "engine/core/WorldService.hpp"

namespace engine {

class World;

// The world's two ad networks. Here both are simulated: their answers are delivered at the start
// of each frame once due in real time, and the controls below stand for what a user does with an
// ad on the screen and with the application.
class AdNetworks : public WorldService {
public:
    explicit AdNetworks(World& world);

    void inputStep() override;

    KestroSdk& kestro() { return kestro_; }
    OrrinSdk& orrin() { return orrin_; }
    SimulatedKestroSdk& simulatedKestro() { return kestro_; }
    SimulatedOrrinSdk& simulatedOrrin() { return orrin_; }
    AdSimulation& simulation() { return context_.settings; }

    // The full-screen ad on the screen, or null.
    ShownAd* onScreen() const { return context_.onScreen.get(); }
    // False when no ad is on the screen.
    bool closeAd();
    bool watchRewarded(bool completed);

    // The application going to the background and coming back, as the notifier reports it.
    void background();
    void foreground();

private:
    World& world_;
    SimulatedAdContext context_;
    SimulatedKestroSdk kestro_;
    SimulatedOrrinSdk orrin_;
};

} // namespace engine
