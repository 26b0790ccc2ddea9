#pragma once

#include <cstdint>

namespace engine {

// Every collider sits on one of 32 layers; queries take a mask of the layers they see.
constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
// Colliders on this layer are skipped by ray casts with the default mask.
constexpr int kIgnoreRaycastLayer = 2;

constexpr uint32_t layerBit(int layer) {
    return 1u << static_cast<uint32_t>(layer);
}

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~layerBit(kIgnoreRaycastLayer);

} // namespace engine
