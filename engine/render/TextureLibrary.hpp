#pragma once

#include "engine/core/ResourceCache.hpp"
#include "engine/core/WorldService.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string_view>

namespace engine {

class World;

// Textures by resource path ("Uniform/UniformFootball_Brazil" names a .png under the asset
// folder), each decoded once per world.
class TextureLibrary : public WorldService {
public:
    explicit TextureLibrary(World& world) : world_(world) {}

    // Null when no such image exists; nothing is logged then, since a scene may ask for an
    // optional texture. A file that is there but is refused (over a limit, not a PNG, corrupt) is
    // reported once and kept as the plain placeholder.
    std::shared_ptr<Texture> load(std::string_view path);

private:
    World& world_;
    ResourceCache<Texture> cache_{".png", &Texture::fromAssetFile};
};

} // namespace engine
