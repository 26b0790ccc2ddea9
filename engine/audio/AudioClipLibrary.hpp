#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/ResourceCache.hpp"
#include "engine/core/WorldService.hpp"

#include <memory>
#include <string_view>

namespace engine {

class World;

// Clips by resource path ("Sound/shoot" names a .wav under the asset folder), each decoded once
// per world.
class AudioClipLibrary : public WorldService {
public:
    explicit AudioClipLibrary(World& world) : world_(world) {}

    // Null when no such file exists, with nothing logged: a missing sound plays silently. A file
    // that is there but is refused (over a limit, not 16-bit PCM, corrupt) is reported once and
    // kept as silence.
    std::shared_ptr<const AudioClip> load(std::string_view path);

private:
    World& world_;
    ResourceCache<AudioClip> cache_{".wav", &AudioClip::fromAssetFile};
};

} // namespace engine
