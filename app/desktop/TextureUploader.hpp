#pragma once

#include "app/desktop/GpuResourceCache.hpp"

#include <epoxy/gl.h>

namespace engine {
class Texture;
}

namespace app {

// Textures as mipmapped RGBA8, repeating across, and clamped top and bottom unless they tile.
struct TextureUploader {
    static GLuint upload(const engine::Texture& texture);
    static void release(GLuint& name);
};

using TextureCache = GpuResourceCache<engine::Texture, GLuint, TextureUploader>;

} // namespace app
