/*
 * Drives both simulated networks through one shared context, whose queue and clock run on the
 * world's real time.
 */
#include "engine/ads/AdNetworks.hpp"

#include "engine/core/World.hpp"

namespace engine {

AdNetworks::AdNetworks(World& world) : world_(world), kestro_(context_), orrin_(context_) {
    // Captures the world by reference, so the clock must not be called after the world is gone.
    context_.clock = [&world] { return world.time().realTime(); };
}

void AdNetworks::inputStep() {
    context_.queue.run(world_.time().realTime());
}

bool AdNetworks::closeAd() {
    // This copy keeps the ad alive through the call, even if closing clears `onScreen`.
    const auto ad = context_.onScreen;
    if (!ad) return false;
    ad->close();
    return true;
}

bool AdNetworks::watchRewarded(bool completed) {
    const auto ad = context_.onScreen;
    if (!ad) return false;
    if (completed) {
        ad->watchToEnd();
    } else {
        ad->close();
    }
    return true;
}

void AdNetworks::background() {
    kestro_.appStateChanged.raise(AppState::Background);
}

void AdNetworks::foreground() {
    kestro_.appStateChanged.raise(AppState::Foreground);
}

} // namespace engine
