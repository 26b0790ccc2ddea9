/*
 * Passes each lookup to the cache, along with the world's resources.
 */
#include "engine/audio/AudioClipLibrary.hpp"

#include "engine/core/World.hpp"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipLibrary::load(std::string_view path) {
    return cache_.load(world_.resources(), path);
}

} // namespace engine
