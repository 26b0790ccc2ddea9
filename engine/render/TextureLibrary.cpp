/*
 * Loads textures by path through a cache over the world's resources.
 */
#include "engine/render/TextureLibrary.hpp"

#include "engine/core/World.hpp"

namespace engine {

std::shared_ptr<Texture> TextureLibrary::load(std::string_view path) {
    return cache_.load(world_.resources(), path);
}

} // namespace engine
