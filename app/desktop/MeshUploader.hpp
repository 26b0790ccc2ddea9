#pragma once

#include "app/desktop/GpuResourceCache.hpp"

#include <epoxy/gl.h>

namespace engine {
class Mesh;
}

namespace app {

// A mesh's vertices (position, normal, texture coordinates at attributes 0, 1, 2) and
// triangles on the GPU.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

struct MeshUploader {
    static GpuMesh upload(const engine::Mesh& mesh);
    static void release(GpuMesh& gpu);
};

using MeshCache = GpuResourceCache<const engine::Mesh, GpuMesh, MeshUploader>;

} // namespace app
